/*
 * Checks which table cells CellParser reads as integers, decimals or booleans, and which it
 * refuses with an empty optional. Each test walks a table of texts and prints the text in quotes
 * on failure, so blanks in a cell stay visible. The last test repeats a few numbers under another
 * locale.
 */
#include "refdata/cell_parser.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <optional>
#include <string>

namespace pawtel {
namespace {

TEST(CellParserTest, IntegerCells) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    // Blanks around the number are dropped, but the rest must be an integer to its last character.
    // Values outside int are refused, not clamped. The smallest int is written as -2147483647 - 1
    // because 2147483648 does not fit in an int literal.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"  15 \r", 15},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"12.5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"- 5", std::nullopt},
        {"+-5", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"5abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellParser::ToInt(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(CellParserTest, DecimalCells) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    // Commas after a digit and before the point or exponent are skipped without checking groups of
    // three, so "1,5" is 15. 1e39 is too large for a float but fits a double; 1e309 does not and
    // is refused instead of becoming infinity.
    const Case cases[] = {
        {"12.5", 12.5},
        {"-0.25", -0.25},
        {"+3", 3.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1,000.5", 1000.5},
        {"-1,234,567", -1234567.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1,5", 15.0},
        {" 7 ", 7.0},
        {",5", std::nullopt},
        {"1.000,5", std::nullopt},
        {"1e3,0", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e39", 1e39},
        {"1e309", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellParser::ToDouble(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

TEST(CellParserTest, BooleanCells) {
    struct Case {
        const char* text;
        std::optional<bool> expected;
    };
    // Case does not matter, but only the two words count; 1 is not taken for true.
    const Case cases[] = {
        {"True", true},   {"true", true},      {"TRUE", true},        {"False", false},
        {"fAlSe", false}, {"1", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellParser::ToBool(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

// Numbers must read the same on a machine whose locale writes "1,5" for one and a half.
TEST(CellParserTest, CommaDecimalLocaleDoesNotChangeNumbers) {
    std::locale german;
    try {
        // The constructor throws when the system lacks the locale, and the test is then skipped.
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    }
    const std::locale previous = std::locale::global(german);
    // The name is copied into a string because a later setlocale call may overwrite the text
    // behind the returned pointer.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    // Parsing happens under the German locale, the comparisons only after the restore.
    const std::optional<double> decimal = CellParser::ToDouble("12.5");
    const std::optional<double> grouped = CellParser::ToDouble("1,000.5");
    const std::optional<int> integer = CellParser::ToInt("-1234");

    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(decimal, 12.5);
    EXPECT_EQ(grouped, 1000.5);
    EXPECT_EQ(integer, -1234);
}

}  // namespace
}  // namespace pawtel
