#include "engine/ui/enlarged_font_size.hpp"

#include <algorithm>

#include "engine/services/renderer.hpp"
#include "engine/ui/fitted_font_size.hpp"

namespace pawtel {
namespace {

constexpr float ONE_LINE_HEIGHT_SLACK = 1.25f;

}  // namespace

float EnlargedFontSize::For(Renderer& renderer, std::string_view text, float normalPixels,
                            float enlargedPixels, glm::vec2 boxPixels, bool wrap) {
    if (text != text_ || normalPixels != normalPixels_ || enlargedPixels != enlargedPixels_ ||
        boxPixels != boxPixels_ || wrap != wrap_) {
        // Assigning keeps the string's room, so amounts that change every second seldom allocate.
        text_.assign(text);
        normalPixels_ = normalPixels;
        enlargedPixels_ = enlargedPixels;
        boxPixels_ = boxPixels;
        wrap_ = wrap;
        shownPixels_ = std::max(normalPixels, Measure(renderer, text, enlargedPixels));
    }
    return shownPixels_;
}

float EnlargedFontSize::Measure(Renderer& renderer, std::string_view text, float enlargedPixels) const {
    if (!(boxPixels_.x > 0.0f) || !(boxPixels_.y > 0.0f)) {
        return normalPixels_;
    }
    // A line's measured height holds the font's leading above and below the letters, so one line
    // may take a little more than its box's height before its letters leave it.
    const float roomAbove = wrap_ ? boxPixels_.y : boxPixels_.y * ONE_LINE_HEIGHT_SLACK;
    // How far the text overflows its box on the tighter side; at most 1 when it fits.
    const auto overflow = [&](float size) {
        const glm::vec2 taken = renderer.MeasureText(text, size, wrap_ ? boxPixels_.x : 0.0f);
        return std::max(taken.x / boxPixels_.x, taken.y / roomAbove);
    };
    return FitFontSize(enlargedPixels, 1.0f, overflow);
}

}  // namespace pawtel
