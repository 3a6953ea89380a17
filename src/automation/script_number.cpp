/*
 * Reads one whole word as a number and gives nothing if any character is left over, so "12x" is
 * refused instead of read as 12.
 */
#include "automation/script_number.hpp"

#include <charconv>
#include <cmath>

namespace pawtel {

std::optional<double> ParseScriptNumber(std::string_view text) {
    // from_chars takes a leading minus but no plus, so "+5" has to lose its sign here.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<long long> ParseScriptInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace pawtel
