#pragma once

#include <string>
#include <string_view>

namespace pawtel {

class Renderer;

// The size a one-line text is drawn at so that it fits `boxWidth`: the asked size when it fits,
// else smaller in proportion to the overflow, never larger. `measure(size)` is the line's width
// at a size; a renderer's glyphs come in size buckets, so the width is not quite proportional and
// a shrunk size is measured again. An empty box or a text without width is left as asked.
template <typename Measure>
float FitFontSize(float fontSize, float boxWidth, Measure&& measure) {
    constexpr int MAX_PASSES = 4;
    // Each further pass takes a little more off, so that a width rounding up cannot stall it.
    constexpr float EXTRA_SHRINK = 0.99f;
    if (!(fontSize > 0.0f) || !(boxWidth > 0.0f)) {
        return fontSize;
    }
    float size = fontSize;
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const float width = measure(size);
        if (!(width > boxWidth)) {
            return size;
        }
        size *= (pass == 0 ? 1.0f : EXTRA_SHRINK) * boxWidth / width;
    }
    return size;
}

// A text's fitted size, measured again only when the text, the asked size or the box change, so
// that a steady text is not measured every frame.
class FittedFontSize {
  public:
    // Pixels in, pixels out.
    float For(Renderer& renderer, std::string_view text, float askedPixels, float boxPixels);

  private:
    std::string text_;
    float askedPixels_ = 0.0f;
    float boxPixels_ = 0.0f;
    float fittedPixels_ = 0.0f;
};

}  // namespace pawtel
