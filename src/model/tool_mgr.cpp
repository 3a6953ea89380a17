#include "model/tool_mgr.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/co_delegator.hpp"
#include "model/number_notation.hpp"
#include "refdata/ref_units.hpp"

namespace pawtel {
namespace {

constexpr int SIGNIFICANT_DIGITS = 15;

// Carries one unit into the last digit of a digit text; true when it ran out of digits.
bool CarryOne(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// A non-negative finite amount with exactly `decimals` decimals, from its first 15 significant
// digits, an exact half at the cut rounded away from zero (so 12.345 gives 12.35, not the 12.34
// its binary value would round to).
std::string FixedText(double value, int decimals) {
    const std::string zero = decimals > 0 ? "0." + std::string(static_cast<size_t>(decimals), '0') : "0";
    if (value <= 0.0) {
        return zero;
    }
    // Formatted on the stack: the money texts of the HUD are rewritten on every payout.
    char buffer[32];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                                       std::chars_format::scientific, SIGNIFICANT_DIGITS - 1);
    const std::string_view scientific(buffer, written.ptr);
    std::string digits(scientific.substr(0, 1));
    digits.append(scientific.substr(2, SIGNIFICANT_DIGITS - 1));
    size_t exponentAt = scientific.find('e') + 1;
    exponentAt += scientific[exponentAt] == '+' ? 1 : 0;
    int exponent = 0;
    std::from_chars(scientific.data() + exponentAt, scientific.data() + scientific.size(), exponent);
    int integerDigits = exponent + 1;
    const int keep = integerDigits + decimals;
    if (keep < SIGNIFICANT_DIGITS) {
        const bool roundUp = keep >= 0 && digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(std::max(keep, 0)));
        if (roundUp && CarryOne(digits)) {
            digits.insert(digits.begin(), '1');
            ++integerDigits;
        }
        if (digits.empty()) {
            return zero;
        }
    } else {
        digits.append(static_cast<size_t>(keep - SIGNIFICANT_DIGITS), '0');
    }
    if (integerDigits < 1) {
        digits.insert(0, static_cast<size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    std::string text = digits.substr(0, static_cast<size_t>(integerDigits));
    if (decimals > 0) {
        text += '.';
        text += digits.substr(static_cast<size_t>(integerDigits));
    }
    return text;
}

// Drops trailing zeros of the decimals, and the point when nothing is left after it.
void TrimDecimals(std::string& text) {
    while (text.size() > 1 && text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
}

struct Abbreviated {
    double mantissa;
    int divisions;
};

// Divides by 1000 while the amount has more integer digits than allowed, but never past the
// last unit of the table (or the last long name), so that the text always carries a true suffix.
Abbreviated Abbreviate(double num, int unitCount, Notation notation) {
    const double limit = std::pow(10.0, unitCount);
    const int lastUnit = notation == Notation::Long ? NumberNotation::LONG_NAME_COUNT
                                                    : static_cast<int>(RefUnits::cacheMap.size());
    Abbreviated result{num, 0};
    while (result.mantissa >= limit && result.divisions < lastUnit) {
        result.mantissa /= 1000.0;
        ++result.divisions;
    }
    return result;
}

// Texts are built for the size of an amount; NaN reads as 0 and infinity as the largest amount.
double Readable(double num) {
    if (std::isnan(num)) {
        return 0.0;
    }
    return std::min(num, std::numeric_limits<double>::max());
}

std::string Suffix(int divisions, Notation notation) {
    if (notation == Notation::Long && divisions > 0) {
        return NumberNotation::Instance().LongSuffix(divisions);
    }
    return ToolMgr::GetUnit(divisions);
}

}  // namespace

void ToolMgr::DelayCallBack(std::function<void()> callback, float seconds) {
    CoDelegator::Instance().StartRoutine(CoDelayCallBack(std::move(callback), seconds));
}

Routine ToolMgr::CoDelayCallBack(std::function<void()> callback, float seconds) {
    co_await WaitSeconds{seconds};
    if (callback) {
        callback();
    }
}

std::string ToolMgr::GetUnit(int n) {
    if (n < 1 || static_cast<int>(RefUnits::cacheMap.size()) < n) {
        return {};
    }
    const RefUnits* unit = RefUnits::GetRef(n - 1);
    return unit == nullptr ? std::string() : unit->Part;
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
    if (num < 0.0) {
        return "-" + ACNum(-num, getFloat, unitCount);
    }
    num = Readable(num);
    if (num < std::pow(10.0, unitCount)) {
        return FixedText(num, 0);
    }
    const Notation notation = NumberNotation::Instance().Current();
    if (NumberNotation::IsExponent(notation)) {
        return NumberNotation::ExponentText(num, notation);
    }
    const Abbreviated shown = Abbreviate(num, unitCount, notation);
    int decimals = 2;
    if (shown.mantissa >= 100.0) {
        const int firstDecimal = static_cast<int>((shown.mantissa - std::floor(shown.mantissa)) * 10.0);
        decimals = firstDecimal > 0 ? 1 : 0;
    }
    std::string text = FixedText(shown.mantissa, decimals);
    if (decimals > 0) {
        TrimDecimals(text);
    }
    return text + Suffix(shown.divisions, notation);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) {
    if (num < 0.0) {
        return "-" + ACNumToRound(-num, unitCount);
    }
    num = Readable(num);
    const Notation notation = NumberNotation::Instance().Current();
    if (NumberNotation::IsExponent(notation) && num >= std::pow(10.0, unitCount)) {
        return NumberNotation::ExponentText(num, notation);
    }
    const Abbreviated shown = Abbreviate(num, unitCount, notation);
    return FixedText(shown.mantissa, 0) + Suffix(shown.divisions, notation);
}

std::string ToolMgr::GetTimeDesc(float seconds, bool) {
    const float bounded = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, 2147483520.0f);
    const int32_t total = static_cast<int32_t>(bounded);
    const int32_t minutes = total / 60;
    const int32_t rest = total - 60 * minutes;
    return fmt::format("{}{}:{}{}", total < 600 ? "0" : "", minutes, rest <= 9 ? "0" : "", rest);
}

}  // namespace pawtel
