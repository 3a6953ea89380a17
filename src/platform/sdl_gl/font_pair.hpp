#pragma once

#include <SDL_ttf.h>

#include <string>

namespace pawtel {

// One face opened twice at the same size: the fill and the outline stroke of text are rendered
// apart, and a stroke set on one face must not change the other. Needs TTF_Init to have succeeded.
class FontPair {
  public:
    FontPair() = default;
    ~FontPair() { Close(); }
    FontPair(const FontPair&) = delete;
    FontPair& operator=(const FontPair&) = delete;

    // Replaces any open faces. False (with SDL_ttf's reason in `error`) when the file is not a
    // usable font; none is open then.
    bool Open(const std::string& path, int pixelSize, std::string& error);
    void Close();
    // Both faces to the same size; a refusal is logged and the faces keep what they had.
    void SetSize(int pixelSize);

    bool IsOpen() const { return fill_ != nullptr; }
    TTF_Font* Fill() const { return fill_; }
    TTF_Font* Outline() const { return outline_; }

  private:
    TTF_Font* fill_ = nullptr;
    TTF_Font* outline_ = nullptr;
};

}  // namespace pawtel
