#pragma once

#include <string>
#include <string_view>

#include "engine/ui/enlarged_font_size.hpp"
#include "engine/ui/fitted_font_size.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace pawtel {

// A line or a block of text laid out in its rectangle. Template fields: "text", "fontSize"
// (reference units), "color", "outlineColor", "outlineWidth", "align" ("Left", "Center",
// "Right"), "vAlign" ("Top", "Middle", "Bottom"), "wrap", "fit", "raycastTarget" (default false).
// A fitting text is one line that shrinks (never grows) to the width of its rectangle: an amount
// written out in words must not spill over its box. The fitted size is measured again only when
// the text, its size or its rectangle change.
// Secondary lines (shown smaller than SECONDARY_BELOW units of the 1920-high reference layout) are
// drawn SecondaryScale() times larger when the player asks for larger text, as far as their
// rectangle has room.
class Text : public UiGraphic {
  public:
    static constexpr std::string_view TYPE_NAME = "Text";

    Text() { raycastTarget = false; }
    void Configure(const nlohmann::json& fields) override;
    void Draw(Renderer& renderer, const UiDrawState& state) const override;

    // Size in reference units the text takes, wrapped at the rectangle's width when wrap is on.
    // Measured by the renderer when there is one; estimated from the characters otherwise.
    glm::vec2 PreferredSize(float wrapWidth) const;
    // The estimate alone: full-width characters (CJK) one em, others 0.55 em, lines 1.2 em apart.
    static glm::vec2 EstimateSize(std::string_view text, float fontSize, float wrapWidth);

    static constexpr float SECONDARY_BELOW = 32.0f;
    static constexpr float LARGE_SECONDARY_SCALE = 1.35f;
    // 1 for normal text, LARGE_SECONDARY_SCALE for large; every text drawn after it follows.
    static void SetSecondaryScale(float scale) { secondaryScale_ = scale; }
    static float SecondaryScale() { return secondaryScale_; }

    std::string text;
    float fontSize = 40.0f;
    glm::vec4 outlineColor{0.12f, 0.16f, 0.27f, 1.0f};
    float outlineWidth = 0.0f;
    TextAlign align = TextAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    bool wrap = false;
    bool fit = false;

  private:
    float PixelSize(Renderer& renderer, float pixelScale, glm::vec2 box) const;

    mutable FittedFontSize fitted_;
    mutable EnlargedFontSize enlarged_;
    static inline float secondaryScale_ = 1.0f;
};

}  // namespace pawtel
