/*
 * Tests the choice of an enlarged font size against a stub renderer with simple metrics, so that
 * expected sizes can be worked out by hand. One test bounds the size for several boxes, the other
 * counts measurements to show that results are kept between frames.
 */
#include "engine/ui/enlarged_font_size.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/renderer.hpp"

namespace pawtel {
namespace {

// Measures as a monospaced font would: half an em a character, lines 1.2 em apart, wrapped at the
// width when one is given.
class MonospacedRenderer : public Renderer {
  public:
    glm::ivec2 ViewportPixels() const override { return {540, 960}; }
    void DrawQuad(const QuadDraw&, DrawSpace) override {}
    void DrawText(const TextDraw&, DrawSpace) override {}
    // For ten characters at 16 px without wrapping, this gives 0.5 * 16 * 10 = 80 wide and 1.2 *
    // 16 = 19.2 high.
    glm::vec2 MeasureText(std::string_view text, float pixelSize, float wrapWidth) override {
        ++measured;
        const float width = 0.5f * pixelSize * static_cast<float>(text.size());
        const float lines = wrapWidth > 0.0f ? std::max(1.0f, std::ceil(width / wrapWidth)) : 1.0f;
        return {wrapWidth > 0.0f ? std::min(width, wrapWidth) : width, 1.2f * pixelSize * lines};
    }
    void PushScissor(const ScissorRect&) override {}
    void PopScissor() override {}
    int measured = 0;
};

TEST(EnlargedFontSize, GrowsAsFarAsTheBoxHasRoomNeverBelowTheNormalSize) {
    struct Case {
        const char* name;
        std::string text;
        glm::vec2 box;
        bool wrap;
        // Ten characters fit a width of 70 up to 70 / (0.5 * 10) = 14 px, hence 13.5 to 14. Thirty
        // wrapped at 100 need three lines at 16 px, 57.6 high against 50, so that size must
        // shrink.
        float expectedAtLeast;
        float expectedAtMost;
    };
    // Normal 12 px, asked 16 px.
    const Case cases[] = {
        {"a roomy line takes the larger size", "ten chars!", {200, 40}, false, 16.0f, 16.0f},
        {"a line as wide as its box shrinks back to fit", "ten chars!", {70, 40}, false, 13.5f, 14.0f},
        {"a line that overflows already keeps its normal size", "ten chars!", {40, 40}, false, 12.0f, 12.0f},
        {"a low box keeps the line's letters inside", "ten chars!", {200, 14}, false, 14.0f, 14.6f},
        {"wrapped lines shrink until they all fit the height",
         std::string(30, 'x'),
         {100, 50},
         true,
         12.0f,
         15.9f},
        {"a box without room draws the normal size", "ten chars!", {0, 0}, false, 12.0f, 12.0f},
    };
    for (const Case& c : cases) {
        MonospacedRenderer renderer;
        EnlargedFontSize enlarged;
        const float size = enlarged.For(renderer, c.text, 12.0f, 16.0f, c.box, c.wrap);
        EXPECT_GE(size, c.expectedAtLeast) << c.name;
        EXPECT_LE(size, c.expectedAtMost) << c.name;
        // The normal size is exempt because it is kept even when the text overflows: at 12 px ten
        // characters take 60 in a box 40 wide.
        if (c.box.x > 0.0f && size > 12.0f) {
            const glm::vec2 taken = renderer.MeasureText(c.text, size, c.wrap ? c.box.x : 0.0f);
            EXPECT_LE(taken.x, c.box.x + 0.01f) << c.name;
        }
    }
}

TEST(EnlargedFontSize, ASteadyTextIsMeasuredOnce) {
    MonospacedRenderer renderer;
    EnlargedFontSize enlarged;
    for (int frame = 0; frame < 10; ++frame) {
        enlarged.For(renderer, "steady", 12.0f, 16.0f, {200, 40}, false);
    }
    const int once = renderer.measured;
    enlarged.For(renderer, "changed", 12.0f, 16.0f, {200, 40}, false);
    EXPECT_GT(renderer.measured, once);
    // Measuring in each of the ten frames would give at least 10.
    EXPECT_LE(once, 4);
}

}  // namespace
}  // namespace pawtel
