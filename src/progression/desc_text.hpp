#pragma once

#include <string>
#include <string_view>

namespace pawtel {

// The description texts of the upgrade, CEO and achievement tables and the number forms they
// are filled with. Table texts come from designers, so a stray "{1}" must never reach a
// formatter that throws or reads past its arguments.
class DescText {
  public:
    // Every "{0}" replaced by arg; any other "{n}" is dropped (the table check logs it once).
    static std::string Fill(std::string_view format, std::string_view arg);
    // The highest n of the "{n}" placeholders, -1 when there are none.
    static int HighestPlaceholder(std::string_view format);
    // Logs "<what> <index>: description \"<format>\" has placeholders beyond {0}" when it does;
    // true when the text is usable as it is.
    static bool CheckOnePlaceholder(std::string_view what, int index, std::string_view format);

    // Up to seven significant digits, no trailing zeros, no exponent for table-sized values
    // (12.5, -6.25, 2).
    static std::string PlainNumber(double value);
    // The "0%" form: value x 100 rounded to the nearest whole number, away from zero on a tie,
    // and a percent sign (0.05 gives "5%").
    static std::string Percent(double value);
};

}  // namespace pawtel
