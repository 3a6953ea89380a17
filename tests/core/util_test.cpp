/*
 * Checks the number texts used for saving: whole money amounts, parsed doubles and 64-bit time
 * stamps. Most tests go through a table or a round trip, so that what is written reads back as the
 * same value. The log is part of the contract: bad input yields a fallback value together with a
 * line in the log, and good input must leave the log empty. A recording sink in the fixture
 * captures those lines for the tests.
 */
#include "core/util.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <string>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

class UtilTest : public ::testing::Test {
  protected:
    RecordingLogSink log_;
    ScopedLogSink scoped_{&log_};
};

TEST_F(UtilTest, MoneyTextKeepsEveryDigitAndRoundsHalfToEven) {
    struct Case {
        double amount;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {-0.4, "0"},
        {12.5, "12"},
        {13.5, "14"},
        {-2.5, "-2"},
        {2.4999, "2"},
        {10.4, "10"},
        {1e20, "100000000000000000000"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double; its neighbour is
        {9007199254740994.0, "9007199254740994"},
        {123456789012345678.0, "123456789012345680"},
        {9223372036854774784.0, "9223372036854774784"},  // the largest double below 2^63
        {9223372036854775808.0, "9223372036854775808"},
        {-9223372036854775808.0, "-9223372036854775808"},
        {12345678901234567890.0, "12345678901234567168"},
        {-98765432109876543210.0, "-98765432109876543488"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::MoneyText(c.amount), c.text) << c.amount;
    }
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(UtilTest, MoneyTextParsesBackToTheSameWholeAmount) {
    const double amounts[] = {0.0,
                              7.5,
                              1e20,
                              9007199254740994.0,
                              12345678901234567890.0,
                              1e300,
                              -1e300,
                              std::numeric_limits<double>::max()};
    for (double amount : amounts) {
        const std::string text = Util::MoneyText(amount);
        EXPECT_EQ(text.find_first_of(".eE,"), std::string::npos) << text;
        double parsed = -1.0;
        ASSERT_TRUE(Util::TryDoubleParse(text, parsed)) << text;
        // The text holds the rounded amount, so 7.5 is compared with 8 and not with itself.
        EXPECT_EQ(parsed, Util::RoundHalfEven(amount)) << text;
    }
    // A 1 with 300 digits after it: the text is written out in full, with no exponent.
    EXPECT_EQ(Util::MoneyText(1e300).size(), 301u);
}

TEST_F(UtilTest, MoneyTextNeverWritesNonNumbers) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Util::MoneyText(std::nan("")), "0");
    double parsed = 0.0;
    ASSERT_TRUE(Util::TryDoubleParse(Util::MoneyText(infinity), parsed));
    EXPECT_EQ(parsed, std::numeric_limits<double>::max());
    ASSERT_TRUE(Util::TryDoubleParse(Util::MoneyText(-infinity), parsed));
    EXPECT_EQ(parsed, -std::numeric_limits<double>::max());
    // One line for each of the three MoneyText calls; parsing the results adds none, because the
    // fallback texts are valid numbers.
    EXPECT_EQ(log_.entries.size(), 3u);
    EXPECT_TRUE(log_.Contains("NaN"));
}

TEST_F(UtilTest, TryDoubleParseAcceptsPlainNumbers) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0", 0.0},       {"12.5", 12.5}, {" 42 ", 42.0},     {"+7", 7.0},
        {"-3e2", -300.0}, {"1E20", 1e20}, {"0.000001", 1e-6}, {"123456789012345680", 123456789012345680.0},
    };
    for (const Case& c : cases) {
        // Starts at -1, which is no expected value, so a parse that leaves it untouched is caught.
        double value = -1.0;
        EXPECT_TRUE(Util::TryDoubleParse(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_TRUE(log_.entries.empty());
}

TEST_F(UtilTest, TryDoubleParseFailureGivesZeroAndTheErrorLine) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"abc", "abc Error:not a number"},
        {"", " Error:not a number"},
        {"12abc", "12abc Error:unexpected characters after the number"},
        {"1,000", "1,000 Error:unexpected characters after the number"},
        {"+-5", "+-5 Error:not a number"},
        {"1e400", "1e400 Error:number out of range"},
        {"nan", "nan Error:not a finite number"},
        {"-inf", "-inf Error:not a finite number"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        // Starts at 99 to prove that a failed parse overwrites the result with 0 and does not
        // leave the old value.
        double value = 99.0;
        EXPECT_FALSE(Util::TryDoubleParse(c.text, value)) << c.text;
        EXPECT_EQ(value, 0.0) << c.text;
        ASSERT_EQ(log_.entries.size(), 1u) << c.text;
        EXPECT_EQ(log_.entries[0].level, LogLevel::Error);
        EXPECT_EQ(log_.entries[0].line, c.line);
    }
}

// A process locale with a decimal comma and group separators must not leak into saved text.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(UtilTest, NumberTextIgnoresTheProcessLocale) {
    // The locale owns the facet and deletes it, so the plain new needs no delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    double value = 0.0;
    const bool parsed = Util::TryDoubleParse("1234.5", value);
    const std::string text = Util::MoneyText(1234567.0);
    // Restored before the checks, so that their messages and later tests run under the usual
    // locale. Had the facet leaked in, 1234567 would read 1.234.567.
    std::locale::global(previous);
    EXPECT_TRUE(parsed);
    EXPECT_EQ(value, 1234.5);
    EXPECT_EQ(text, "1234567");
}

TEST_F(UtilTest, StampTextRoundTripsAndBadTextReadsTheDefault) {
    for (int64_t stamp : {int64_t{0}, int64_t{1700000000}, int64_t{-5}, std::numeric_limits<int64_t>::max(),
                          std::numeric_limits<int64_t>::min()}) {
        EXPECT_EQ(Util::ParseStamp(Util::StampText(stamp), -1), stamp);
    }
    EXPECT_TRUE(log_.entries.empty());
    // ParseStamp is stricter than the double parser: 12.5 and 1e9 are refused. 9223372036854775808
    // is one above the int64 maximum and must give the default instead of wrapping round.
    for (const char* bad : {"", "abc", "12.5", "9223372036854775808", "1e9"}) {
        log_.Clear();
        EXPECT_EQ(Util::ParseStamp(bad, 77), 77) << bad;
        ASSERT_EQ(log_.entries.size(), 1u) << bad;
        // Finding the prefix at position 0 means the line starts with the bad text; the reason
        // after it is left open.
        EXPECT_EQ(log_.entries[0].line.rfind(std::string(bad) + " Error:", 0), 0u) << log_.entries[0].line;
    }
}

}  // namespace
}  // namespace pawtel
