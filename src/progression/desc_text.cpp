/*
 * Fills description texts by scanning them by hand instead of passing them to a formatter, and
 * turns numbers into the short forms placed in them. Fill and HighestPlaceholder share
 * PlaceholderAt, so the table check and the actual filling agree on what a placeholder is.
 */
#include "progression/desc_text.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// The length of a "{n}" placeholder starting at position, 0 when there is none; n goes to index.
size_t PlaceholderAt(std::string_view text, size_t position, int& index) {
    if (text[position] != '{') {
        return 0;
    }
    size_t end = position + 1;
    int value = 0;
    // The bound on value stops the number at four significant digits, far from int overflow. In
    // "{12345}" the scan halts at the 5, which is no closing brace, so the text counts as literal.
    // The unsigned char cast is needed because isdigit is undefined for negative char values.
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0 && value < 1000) {
        value = value * 10 + (text[end] - '0');
        ++end;
    }
    // "{}", "{a}" and an unclosed "{1" are no placeholders and stay in the text as written.
    if (end == position + 1 || end >= text.size() || text[end] != '}') {
        return 0;
    }
    index = value;
    return end - position + 1;
}

}  // namespace

std::string DescText::Fill(std::string_view format, std::string_view arg) {
    std::string text;
    text.reserve(format.size() + arg.size());
    for (size_t position = 0; position < format.size();) {
        int index = 0;
        const size_t length = PlaceholderAt(format, position, index);
        if (length == 0) {
            text.push_back(format[position]);
            ++position;
            continue;
        }
        if (index == 0) {
            text.append(arg);
        }
        // Only format is scanned, so braces inside arg are copied and not replaced again.
        position += length;
    }
    return text;
}

int DescText::HighestPlaceholder(std::string_view format) {
    int highest = -1;
    for (size_t position = 0; position < format.size(); ++position) {
        int index = 0;
        if (PlaceholderAt(format, position, index) > 0 && index > highest) {
            highest = index;
        }
    }
    return highest;
}

bool DescText::CheckOnePlaceholder(std::string_view what, int index, std::string_view format) {
    // Both -1 (no placeholder) and 0 (only "{0}") pass.
    if (HighestPlaceholder(format) <= 0) {
        return true;
    }
    Log::WarningF("{} {}: description \"{}\" has placeholders beyond {{0}}; they are left out", what, index,
                  format);
    return false;
}

std::string DescText::PlainNumber(double value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // 1234567 stays as it is, but 12345678 has eight digits and comes out as "1.234568e+07".
    std::string text = fmt::format("{:.7g}", value);
    return text == "-0" ? "0" : text;
}

std::string DescText::Percent(double value) {
    const double percent = std::round(static_cast<double>(value) * 100.0);
    // Tested after the multiplication, so a finite value that overflows when taken x 100 also
    // gives "0%".
    if (!std::isfinite(percent)) {
        return "0%";
    }
    // -0.004 rounds to -0, which equals 0.0; replacing it avoids "-0%".
    return fmt::format("{:.0f}%", percent == 0.0 ? 0.0 : percent);
}

}  // namespace pawtel
