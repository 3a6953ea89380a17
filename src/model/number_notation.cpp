/*
 * Keeps the chosen notation in step with LocalSave and produces the texts that exponent and long
 * amounts need. The constructor reads the stored name, and Set changes the copy in memory and the
 * store together. ExponentText works on decimal digits as text, rounding first and placing the
 * point afterwards. Long names are composed once from Latin prefixes; a second table holds
 * suffixes for the same powers of 1000, filled with English by the constructor until
 * SetLongSuffixes installs other words.
 */
#include "model/number_notation.hpp"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "core/local_save.hpp"
#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// A double holds 15 decimal digits faithfully, so binary noise stays out of the rounding: 1005
// gives 1.00500000000000, whose fourth digit 5 makes it 1.01e3.
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr size_t SHOWN_DIGITS = 3;

struct NamedNotation {
    Notation notation;
    std::string_view name;
};

// These names are what the store holds, so renaming one makes a saved choice unreadable. The first
// entry is also what Name falls back to.
constexpr std::array<NamedNotation, 4> NOTATIONS = {{
    {Notation::Abbreviated, "abbreviated"},
    {Notation::Scientific, "scientific"},
    {Notation::Engineering, "engineering"},
    {Notation::Long, "long"},
}};

// Latin number prefixes of the short scale. A unit prefix changes its last letters by the marks
// of the tens (or, without tens, the hundreds) prefix that follows it: tre+S/X -> tres,
// se+S -> ses, se+X -> sex, septe/nove+M -> septem/novem, septe/nove+N -> septen/noven.
struct Prefix {
    std::string_view text;
    std::string_view marks;
};

constexpr std::array<std::string_view, 10> FIRST_NAMES = {"",      "m",    "b",    "tr",  "quadr",
                                                          "quint", "sext", "sept", "oct", "non"};
constexpr std::array<std::string_view, 10> UNITS = {"",     "un", "duo",   "tre",  "quattuor",
                                                    "quin", "se", "septe", "octo", "nove"};
constexpr std::array<Prefix, 10> TENS = {{{"", ""},
                                          {"deci", "N"},
                                          {"viginti", "MS"},
                                          {"triginta", "NS"},
                                          {"quadraginta", "NS"},
                                          {"quinquaginta", "NS"},
                                          {"sexaginta", "N"},
                                          {"septuaginta", "N"},
                                          {"octoginta", "MX"},
                                          {"nonaginta", ""}}};
constexpr std::array<Prefix, 10> HUNDREDS = {{{"", ""},
                                              {"centi", "NX"},
                                              {"ducenti", "N"},
                                              {"trecenti", "NS"},
                                              {"quadringenti", "NS"},
                                              {"quingenti", "NS"},
                                              {"sescenti", "N"},
                                              {"septingenti", "N"},
                                              {"octingenti", "MX"},
                                              {"nongenti", ""}}};

std::string MarkedUnit(int unit, std::string_view marks) {
    std::string text(UNITS[static_cast<size_t>(unit)]);
    const auto has = [marks](char mark) { return marks.find(mark) != std::string_view::npos; };
    if (unit == 3 && (has('S') || has('X'))) {
        text += 's';
    } else if (unit == 6 && has('S')) {
        text += 's';
    } else if (unit == 6 && has('X')) {
        text += 'x';
    } else if ((unit == 7 || unit == 9) && has('M')) {
        text += 'm';
    } else if ((unit == 7 || unit == 9) && has('N')) {
        text += 'n';
    }
    return text;
}

// The name of 1000^(index + 1): index 1 million, 2 billion, ... 10 decillion, 101 uncentillion.
std::string IllionName(int index) {
    if (index < 10) {
        return std::string(FIRST_NAMES[static_cast<size_t>(index)]) + "illion";
    }
    const Prefix& tens = TENS[static_cast<size_t>(index / 10 % 10)];
    const Prefix& hundreds = HUNDREDS[static_cast<size_t>(index / 100)];
    // The unit adapts to the prefix right after it, so the hundreds count only without tens: 17
    // gives septen + deci, hence septendecillion, and 101 gives un + centi, hence uncentillion.
    std::string name = MarkedUnit(index % 10, tens.text.empty() ? hundreds.marks : tens.marks);
    name += tens.text;
    name += hundreds.text;
    // Every prefix ends in a vowel, which "illion" replaces.
    name.pop_back();
    return name + "illion";
}

std::vector<std::string> BuildLongNames() {
    // Position equals the power of 1000: the empty text at 0, then thousand, and IllionName(index)
    // lands at index + 1.
    std::vector<std::string> names = {"", "thousand"};
    for (int index = 1; index < NumberNotation::LONG_NAME_COUNT; ++index) {
        names.push_back(IllionName(index));
    }
    return names;
}

// Rounds a digit text half away from zero to `keep` digits; true when it carried into a new
// leading digit (999 -> 100 with the exponent one higher).
bool RoundDigits(std::string& digits, size_t keep) {
    // Only the first dropped digit decides. The text must hold at least `keep` digits, as resize
    // would pad a shorter one with null characters.
    const bool up = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep);
    if (!up) {
        return false;
    }
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
}

size_t LongIndex(int divisions) {
    // Powers out of range share entry 0, which both tables keep empty.
    return divisions >= 1 && divisions <= NumberNotation::LONG_NAME_COUNT ? static_cast<size_t>(divisions)
                                                                          : 0;
}

int FloorDiv3(int value) {
    // Plain division truncates towards zero; here -1 gives -1 and -4 gives -2, so a negative
    // exponent still leaves one to three digits before the point.
    return value >= 0 ? value / 3 : -((-value + 2) / 3);
}

}  // namespace

NumberNotation::NumberNotation() {
    const std::string stored = LocalSave::GetString(SAVE_KEY, Name(Notation::Abbreviated));
    const std::optional<Notation> notation = FromName(stored);
    if (!notation) {
        Log::ErrorF("NumberNotation: unknown notation \"{}\"; amounts are abbreviated", stored);
    }
    // An unknown name is replaced in memory only; the store keeps it until the next Set.
    current_ = notation.value_or(Notation::Abbreviated);
    // An empty span selects the English names, so LongSuffix has its full table from the start.
    SetLongSuffixes({});
}

void NumberNotation::Set(Notation notation) {
    current_ = notation;
    LocalSave::SetString(SAVE_KEY, Name(notation));
}

std::string_view NumberNotation::Name(Notation notation) {
    for (const NamedNotation& named : NOTATIONS) {
        if (named.notation == notation) {
            return named.name;
        }
    }
    return NOTATIONS[0].name;
}

std::optional<Notation> NumberNotation::FromName(std::string_view name) {
    for (const NamedNotation& named : NOTATIONS) {
        if (named.name == name) {
            return named.notation;
        }
    }
    return std::nullopt;
}

bool NumberNotation::IsExponent(Notation notation) {
    return notation == Notation::Scientific || notation == Notation::Engineering;
}

std::string NumberNotation::ExponentText(double amount, Notation notation) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(amount > 0.0)) {
        return "0";
    }
    const std::string scientific = fmt::format("{:.{}e}", amount, SIGNIFICANT_DIGITS - 1);
    const size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    int exponent = std::atoi(scientific.c_str() + exponentAt + 1);
    // The carry must reach the exponent before the grouping by three: 999600 becomes 100 with
    // exponent 6, hence 1e6.
    if (RoundDigits(digits, SHOWN_DIGITS)) {
        ++exponent;
    }
    const int shownExponent = notation == Notation::Engineering ? FloorDiv3(exponent) * 3 : exponent;
    // One to three digits stand before the point: 12345 has exponent 4, shown as 3, so two digits
    // give 12.3e3.
    const size_t integerDigits = static_cast<size_t>(exponent - shownExponent + 1);
    std::string text = digits.substr(0, integerDigits);
    std::string decimals = digits.substr(integerDigits);
    while (!decimals.empty() && decimals.back() == '0') {
        decimals.pop_back();
    }
    if (!decimals.empty()) {
        text += '.' + decimals;
    }
    return fmt::format("{}e{}", text, shownExponent);
}

const std::string& NumberNotation::LongName(int divisions) {
    // Built on the first call and never changed, so returned references stay valid.
    static const std::vector<std::string> names = BuildLongNames();
    return names[LongIndex(divisions)];
}

const std::string& NumberNotation::LongSuffix(int divisions) const {
    // The reference lasts only until the next SetLongSuffixes, which rebuilds the table.
    return longSuffixes_[LongIndex(divisions)];
}

void NumberNotation::SetLongSuffixes(std::span<const std::string> words) {
    longSuffixes_.assign(1, std::string());
    for (int divisions = 1; divisions <= LONG_NAME_COUNT; ++divisions) {
        const auto index = static_cast<size_t>(divisions);
        const bool given = index < words.size() && !words[index].empty();
        const std::string& word = given ? words[index] : LongName(divisions);
        // The cast matters because isalpha is undefined for negative char values, which UTF-8
        // bytes can be. The word is never empty here, so front is valid.
        const bool latin = std::isalpha(static_cast<unsigned char>(word.front())) != 0;
        longSuffixes_.push_back(latin ? " " + word : word);
    }
}

}  // namespace pawtel
