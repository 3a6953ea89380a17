#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdl_gl/font_pair.hpp"

namespace pawtel {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One face opened twice at the same size: once for the fill, once with an outline stroke, so a
// caption reads on any background. Needs TTF_Init to have succeeded.
class OutlinedFont {
  public:
    OutlinedFont() = default;
    OutlinedFont(const OutlinedFont&) = delete;
    OutlinedFont& operator=(const OutlinedFont&) = delete;

    // Replaces any open face. False (with SDL_ttf's reason in `error`) when the file is not a
    // usable font; the object is then closed.
    bool Open(const std::string& path, int pixelSize, std::string& error);
    bool IsOpen() const { return fonts_.IsOpen(); }
    int PixelSize() const { return pixelSize_; }
    void SetPixelSize(int pixelSize);

    // White text with a navy stroke on a transparent RGBA32 surface (bytes R, G, B, A in memory);
    // nullptr for empty text or text the font cannot render.
    SurfacePtr Render(std::string_view text) const;

  private:
    void ApplySize();

    FontPair fonts_;
    int pixelSize_ = 0;
};

}  // namespace pawtel
