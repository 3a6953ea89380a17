#pragma once

#include <optional>
#include <string_view>

namespace pawtel {

// The size of the game's window in screen points: portrait 540 x 960 unless the player asks for
// another shape (a landscape 1280 x 720, say).
struct WindowSize {
    static constexpr int MIN_SIDE = 240;
    static constexpr int MAX_SIDE = 8192;

    int width = 540;
    int height = 960;

    // "WxH" with both sides whole numbers from MIN_SIDE to MAX_SIDE ("1280x720"); anything else
    // is nothing, so a mistyped size is refused instead of opening an unusable window.
    static std::optional<WindowSize> Parse(std::string_view text);

    bool operator==(const WindowSize&) const = default;
};

}  // namespace pawtel
