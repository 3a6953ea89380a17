#pragma once

#include <optional>
#include <string_view>

namespace pawtel {

// Number and boolean forms of table cells, read under en-US rules whatever the process locale:
// "." is the decimal point and "," groups digits.
class CellParser {
  public:
    static std::string_view Trim(std::string_view text);
    // Decimal 32-bit integer with an optional sign and surrounding whitespace; nothing when the
    // text is not one or is out of range.
    static std::optional<int> ToInt(std::string_view text);
    // Decimal number with an optional sign, "," group separators in the integer part and an
    // exponent, read as a double (the tables' rates and multipliers enter money sums, where a
    // float's 0.1 would show as 0.100000001); nothing when the text is not one or is not finite.
    static std::optional<double> ToDouble(std::string_view text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ToBool(std::string_view text);
};

}  // namespace pawtel
