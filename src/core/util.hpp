#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pawtel {

// Number text of the saved state. Every form here is independent of the process locale: the
// decimal point is always "." and there are no group separators.
class Util {
  public:
    // Parses a double; leading and trailing blanks and a leading "+" are allowed. On failure
    // value is 0, the line "<text> Error:<reason>" is logged and the result is false. Infinity
    // and NaN texts are failures: the game never writes them and they would poison the wallet.
    static bool TryDoubleParse(std::string_view text, double& value);

    // The saved text of a money amount: rounded half to even, every digit of the whole number,
    // no decimal point, no separators (1e20 gives "100000000000000000000"). NaN is logged and
    // written as "0"; an infinity is logged and written as the largest finite double of its
    // sign, so the text always parses back.
    static std::string MoneyText(double amount);
    // The same text written into the caller's buffer, for paths that must not allocate: the
    // largest finite amount has 309 digits.
    static constexpr size_t MONEY_TEXT_CAPACITY = 320;
    static std::string_view MoneyText(double amount, std::span<char, MONEY_TEXT_CAPACITY> buffer);

    // Rounds half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), whatever the floating rounding mode.
    static double RoundHalfEven(double value);

    // 64-bit time stamps and durations as plain decimal text.
    static std::string StampText(int64_t stamp);
    // The stamp in text, or defaultValue with the line "<text> Error:<reason>" when the text is
    // not a whole decimal number that fits in 64 bits.
    static int64_t ParseStamp(std::string_view text, int64_t defaultValue);
};

}  // namespace pawtel
