/*
 * Turns a text's template fields into one screen-space draw call and works out how much room the
 * text takes. Draw scales reference units to pixels and hands the box to PixelSize, which first
 * enlarges small text where that is asked for, then shrinks to fit. Measuring takes another path:
 * PreferredSize asks the renderer held by UiSystem or, without one, EstimateSize, which adds up
 * character widths from the decoded UTF-8.
 */
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/scene/template_fields.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"

namespace pawtel {
namespace {

constexpr float NARROW_EM = 0.55f;
constexpr float LINE_EM = 1.2f;

// Decodes one UTF-8 sequence at text[index] and moves index past it; a broken byte counts as one
// narrow character.
char32_t NextCodePoint(std::string_view text, size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, moves on by one
    // byte only, so the caller's loop keeps advancing and nothing past the end is read.
    if (length <= 1 || index + length > text.size()) {
        ++index;
        return length == 1 ? lead : U'?';
    }
    // The mask keeps the lead byte's payload bits and each later byte adds six: E4 B8 AD gives
    // 0x4, then 0x138, then 0x4E2D.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int i = 1; i < length; ++i) {
        code = (code << 6) | (static_cast<unsigned char>(text[index + i]) & 0x3F);
    }
    index += length;
    return code;
}

bool IsFullWidth(char32_t code) {
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
           (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFF60);
}

}  // namespace

void Text::Configure(const nlohmann::json& fields) {
    const TemplateFields read(fields, TYPE_NAME, gameObject()->Name());
    read.Read("text", text);
    read.Read("fontSize", fontSize);
    read.Read("color", color);
    read.Read("outlineColor", outlineColor);
    read.Read("outlineWidth", outlineWidth);
    read.ReadEnum("align", align,
                  {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});
    read.ReadEnum("vAlign", vAlign,
                  {{"Top", TextVAlign::Top}, {"Middle", TextVAlign::Middle}, {"Bottom", TextVAlign::Bottom}});
    read.Read("wrap", wrap);
    read.Read("fit", fit);
    read.Read("raycastTarget", raycastTarget);
}

void Text::Draw(Renderer& renderer, const UiDrawState& state) const {
    const glm::vec4 tint = color * glm::vec4(1.0f, 1.0f, 1.0f, state.alpha);
    if (text.empty() || tint.a <= 0.0f) {
        return;
    }
    const float pixelScale = state.PixelScale().y;
    TextDraw draw;
    draw.text = text;
    draw.center = state.ScreenCenter();
    draw.size = state.ScreenRect().size;
    draw.color = tint;
    draw.outlineColor = outlineColor * glm::vec4(1.0f, 1.0f, 1.0f, state.alpha);
    draw.outlineWidth = outlineWidth * pixelScale;
    // The outline takes room on both sides: a 200 pixel box with a 3 pixel outline leaves 194 for
    // the glyphs.
    draw.pixelSize = PixelSize(renderer, pixelScale, {draw.size.x - 2.0f * draw.outlineWidth, draw.size.y});
    draw.align = align;
    draw.vAlign = vAlign;
    draw.wrap = wrap;
    renderer.DrawText(draw, DrawSpace::Screen);
}

float Text::PixelSize(Renderer& renderer, float pixelScale, glm::vec2 box) const {
    float pixels = fontSize * pixelScale;
    // A line counts as secondary by the size it shows at on this window, against the height of
    // the reference layout, so that a text in a shrunk panel counts as well.
    const float windowHeight = static_cast<float>(std::max(renderer.ViewportPixels().y, 1));
    // At half scale in a window 960 high, font size 30 is 15 pixels and shows as 30, below 32, so
    // it is secondary; size 40 shows as 40 and is not.
    const float shownReference = pixels * Canvas::REFERENCE_RESOLUTION.y / windowHeight;
    if (shownReference < SECONDARY_BELOW && secondaryScale_ > 1.0f) {
        pixels = enlarged_.For(renderer, text, pixels, pixels * secondaryScale_, box, wrap);
    }
    // Fitting comes last so that it also bounds a size the enlargement has just raised.
    return fit ? fitted_.For(renderer, text, pixels, box.x) : pixels;
}

glm::vec2 Text::PreferredSize(float wrapWidth) const {
    Renderer* renderer = UiSystem::Instance().GetRenderer();
    if (renderer == nullptr) {
        return EstimateSize(text, fontSize, wrap ? wrapWidth : 0.0f);
    }
    // The renderer measures in pixels of the reference layout: units are pixels at scale 1.
    return renderer->MeasureText(text, fontSize, wrap ? wrapWidth : 0.0f);
}

glm::vec2 Text::EstimateSize(std::string_view text, float fontSize, float wrapWidth) {
    float widest = 0.0f;
    int lines = 0;
    size_t index = 0;
    // The bound is inclusive so that empty text counts as one line and a final newline opens
    // another.
    while (index <= text.size()) {
        const size_t end = std::min(text.find('\n', index), text.size());
        float width = 0.0f;
        for (size_t at = index; at < end;) {
            width += (IsFullWidth(NextCodePoint(text, at)) ? 1.0f : NARROW_EM) * fontSize;
        }
        // Width is divided without looking for word breaks: "ab" at size 40 is 44 wide, so a wrap
        // width of 30 gives 2 lines, 30 wide and 96 high.
        const int wrapped =
            wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::ceil(width / wrapWidth))) : 1;
        lines += wrapped;
        widest = std::max(widest, wrapWidth > 0.0f ? std::min(width, wrapWidth) : width);
        index = end + 1;
    }
    return {widest, static_cast<float>(lines) * fontSize * LINE_EM};
}

}  // namespace pawtel
