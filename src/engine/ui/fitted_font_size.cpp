#include "engine/ui/fitted_font_size.hpp"

#include "engine/services/renderer.hpp"

namespace pawtel {

float FittedFontSize::For(Renderer& renderer, std::string_view text, float askedPixels, float boxPixels) {
    if (text != text_ || askedPixels != askedPixels_ || boxPixels != boxPixels_) {
        // Assigning keeps the string's room, so amounts that change every second seldom allocate.
        text_.assign(text);
        askedPixels_ = askedPixels;
        boxPixels_ = boxPixels;
        fittedPixels_ = FitFontSize(askedPixels, boxPixels,
                                    [&](float size) { return renderer.MeasureText(text, size, 0.0f).x; });
    }
    return fittedPixels_;
}

}  // namespace pawtel
