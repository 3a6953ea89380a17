/*
 * Opens, sizes and closes two SDL_ttf faces of one font together; after Open either both exist or
 * neither.
 */
#include "platform/sdl_gl/font_pair.hpp"

#include "engine/services/log.hpp"

namespace pawtel {

bool FontPair::Open(const std::string& path, int pixelSize, std::string& error) {
    Close();
    fill_ = TTF_OpenFont(path.c_str(), pixelSize);
    outline_ = fill_ != nullptr ? TTF_OpenFont(path.c_str(), pixelSize) : nullptr;
    // Covers both failures, as outline_ is also null when fill_ did not open.
    if (outline_ == nullptr) {
        error = TTF_GetError();
        Close();
        return false;
    }
    return true;
}

void FontPair::Close() {
    if (outline_ != nullptr) {
        TTF_CloseFont(outline_);
        outline_ = nullptr;
    }
    if (fill_ != nullptr) {
        TTF_CloseFont(fill_);
        fill_ = nullptr;
    }
}

// Both faces are passed on without a null test, so call this only while IsOpen.
void FontPair::SetSize(int pixelSize) {
    if (TTF_SetFontSize(fill_, pixelSize) != 0 || TTF_SetFontSize(outline_, pixelSize) != 0) {
        Log::ErrorF("text: cannot size the font to {} px: {}", pixelSize, TTF_GetError());
    }
}

}  // namespace pawtel
