/*
 * Renders a whole caption by drawing the text twice, stroked and plain, and blending the plain
 * copy over the stroked one. Open and SetPixelSize both go through ApplySize, so the stroke width
 * follows the size, and Render derives its offset from that same width.
 */
#include "platform/sdl_gl/outlined_font.hpp"

#include <algorithm>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr SDL_Color FILL_COLOUR = {0xFF, 0xFF, 0xFF, 0xFF};
constexpr SDL_Color OUTLINE_COLOUR = {0x1F, 0x2A, 0x44, 0xFF};

// About a twelfth of the glyph height keeps the stroke visible without closing small counters.
int OutlineWidth(int pixelSize) {
    // Integer division gives 4 for 48 pixels but 0 below 12, where the minimum keeps a one-pixel
    // stroke.
    return std::max(1, pixelSize / 12);
}

}  // namespace

bool OutlinedFont::Open(const std::string& path, int pixelSize, std::string& error) {
    pixelSize = std::max(pixelSize, 1);
    if (!fonts_.Open(path, pixelSize, error)) {
        return false;
    }
    pixelSize_ = pixelSize;
    ApplySize();
    return true;
}

void OutlinedFont::SetPixelSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    if (!IsOpen() || pixelSize == pixelSize_) {
        return;
    }
    pixelSize_ = pixelSize;
    ApplySize();
}

void OutlinedFont::ApplySize() {
    // Size first, then stroke: resizing resets the outline.
    fonts_.SetSize(pixelSize_);
    TTF_SetFontOutline(fonts_.Outline(), OutlineWidth(pixelSize_));
}

SurfacePtr OutlinedFont::Render(std::string_view text) const {
    if (!IsOpen() || text.empty()) {
        return nullptr;
    }
    // A string_view need not end in a zero byte, which SDL_ttf's C strings require.
    const std::string terminated(text);
    SurfacePtr stroke(TTF_RenderUTF8_Blended(fonts_.Outline(), terminated.c_str(), OUTLINE_COLOUR));
    SurfacePtr fill(TTF_RenderUTF8_Blended(fonts_.Fill(), terminated.c_str(), FILL_COLOUR));
    if (stroke == nullptr || fill == nullptr) {
        Log::ErrorF("text: cannot render \"{}\": {}", text, TTF_GetError());
        return nullptr;
    }
    // The stroked glyphs are larger by the outline width on every side.
    const int offset = OutlineWidth(pixelSize_);
    // At 48 pixels the fill starts at (4, 4), centred within the stroke's margin.
    SDL_Rect target = {offset, offset, fill->w, fill->h};
    // Blending lets the fill's soft edges mix with the stroke colour instead of replacing it with
    // transparent pixels.
    SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(fill.get(), nullptr, stroke.get(), &target) != 0) {
        Log::ErrorF("text: cannot compose \"{}\": {}", text, SDL_GetError());
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(stroke.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (rgba == nullptr) {
        Log::ErrorF("text: cannot convert \"{}\": {}", text, SDL_GetError());
    }
    return rgba;
}

}  // namespace pawtel
