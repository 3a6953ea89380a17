#include "refdata/cell_parser.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "refdata/enum_traits.hpp"

namespace pawtel {
namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// from_chars takes no leading '+'; a sign must be followed directly by the number.
std::string_view DropPlus(std::string_view text) {
    if (!text.empty() && text.front() == '+' && (text.size() == 1 || (text[1] != '-' && text[1] != '+'))) {
        return text.substr(1);
    }
    return text;
}

// Copies the number without its group separators. A separator must follow a digit of the
// integer part; anywhere else the text is not a number.
std::optional<std::string> WithoutGroupSeparators(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    bool inIntegerPart = true;
    bool afterDigit = false;
    for (char c : text) {
        if (c == ',') {
            if (!inIntegerPart || !afterDigit) {
                return std::nullopt;
            }
            continue;
        }
        if (!IsDigit(c) && !(digits.empty() && c == '-')) {
            inIntegerPart = false;
        }
        afterDigit = IsDigit(c);
        digits.push_back(c);
    }
    return digits;
}

}  // namespace

std::string_view CellParser::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> CellParser::ToInt(std::string_view text) {
    text = DropPlus(Trim(text));
    int value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> CellParser::ToDouble(std::string_view text) {
    const std::optional<std::string> digits = WithoutGroupSeparators(DropPlus(Trim(text)));
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const char* end = digits->data() + digits->size();
    const std::from_chars_result result =
        std::from_chars(digits->data(), end, value, std::chars_format::general);
    // A NaN or infinite balance value would spread through every sum it enters.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> CellParser::ToBool(std::string_view text) {
    if (enum_detail::EqualsIgnoreCase(text, "True")) {
        return true;
    }
    if (enum_detail::EqualsIgnoreCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace pawtel
