/*
 * Converts money amounts and 64-bit stamps to decimal text and back. Both parsers share
 * ParseNumber, which cleans the text and returns a reason or nullptr; the public method then logs
 * the reason and supplies its own fallback value. Money is rounded to a whole number before
 * printing, so a fraction does not survive the round trip.
 */
#include "core/util.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr double INT64_LIMIT = 9223372036854775808.0;  // 2^63

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    // The +1 keeps the last non-blank character: " 42 " has first 1 and last 2, so the length is
    // 2.
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// from_chars rejects a leading "+", which a hand-edited or older value may carry.
std::string_view StripPlus(std::string_view text) {
    // "+5" becomes "5", but "+-5" keeps its plus so that from_chars rejects it instead of reading
    // -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

const char* ReasonOf(std::errc error, bool consumedAll) {
    if (error == std::errc::result_out_of_range) {
        return "number out of range";
    }
    if (error != std::errc()) {
        return "not a number";
    }
    return consumedAll ? nullptr : "unexpected characters after the number";
}

template <class T>
const char* ParseNumber(std::string_view text, T& value) {
    const std::string_view trimmed = StripPlus(TrimBlanks(text));
    const char* end = trimmed.data() + trimmed.size();
    // from_chars stops at the first character it cannot use, so "12x" stores 12 and still yields a
    // reason; callers must not use value then.
    const std::from_chars_result result = std::from_chars(trimmed.data(), end, value);
    return ReasonOf(result.ec, result.ptr == end);
}

}  // namespace

bool Util::TryDoubleParse(std::string_view text, double& value) {
    const char* reason = ParseNumber(text, value);
    // from_chars accepts "inf" and "nan" for a double, so they get this far without a reason.
    if (reason == nullptr && !std::isfinite(value)) {
        reason = "not a finite number";
    }
    if (reason != nullptr) {
        value = 0.0;
        Log::ErrorF("{} Error:{}", text, reason);
        return false;
    }
    return true;
}

double Util::RoundHalfEven(double value) {
    const double rounded = std::round(value);  // halves go away from zero
    // 2.5 rounds to 3, exactly 0.5 away and odd, so it steps back to 2; 3.5 rounds to 4, already
    // even, and stays.
    if (std::fabs(rounded - value) == 0.5 && std::fmod(rounded, 2.0) != 0.0) {
        return rounded - std::copysign(1.0, value);
    }
    return rounded;
}

std::string Util::MoneyText(double amount) {
    char buffer[MONEY_TEXT_CAPACITY];
    return std::string(MoneyText(amount, buffer));
}

std::string_view Util::MoneyText(double amount, std::span<char, MONEY_TEXT_CAPACITY> buffer) {
    if (std::isnan(amount)) {
        Log::Error("MoneyText: amount is NaN; saved as 0");
        amount = 0.0;
    }
    if (std::isinf(amount)) {
        Log::Error("MoneyText: amount is infinite; saved as the largest finite amount");
        amount = std::copysign(std::numeric_limits<double>::max(), amount);
    }
    // Adding 0.0 turns -0 into 0.
    const double whole = RoundHalfEven(amount) + 0.0;
    // The comparison is strict because 2^63 itself does not fit in int64_t and the cast would be
    // undefined.
    if (std::fabs(whole) < INT64_LIMIT) {
        // The usual amounts: exact as a 64-bit integer and several times faster to print.
        const std::to_chars_result result =
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<int64_t>(whole));
        return std::string_view(buffer.data(), result.ptr);
    }
    // A whole double prints exactly, every digit, in fixed notation; to_chars writes the same
    // digits as printf's "%.0f" about thirty times faster than a big-number printer.
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
    // The view points into the caller's buffer and has no terminating zero.
    return std::string_view(buffer.data(), result.ptr);
}

std::string Util::StampText(int64_t stamp) {
    return fmt::format("{}", stamp);
}

int64_t Util::ParseStamp(std::string_view text, int64_t defaultValue) {
    int64_t value = 0;
    const char* reason = ParseNumber(text, value);
    if (reason != nullptr) {
        Log::ErrorF("{} Error:{}", text, reason);
        return defaultValue;
    }
    return value;
}

}  // namespace pawtel
