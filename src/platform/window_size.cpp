/*
 * Splits a text such as 1280x720 at its first x and puts both sides through the same check.
 */
#include "platform/window_size.hpp"

#include <charconv>

namespace pawtel {
namespace {

std::optional<int> ParseSide(std::string_view digits) {
    int side = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, side);
    // from_chars reports empty or overflowing digits as an error; stopping early means trailing
    // characters, as in the "720x2" left from "1280x720x2".
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    if (side < WindowSize::MIN_SIDE || side > WindowSize::MAX_SIDE) {
        return std::nullopt;
    }
    return side;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return WindowSize{*width, *height};
}

}  // namespace pawtel
