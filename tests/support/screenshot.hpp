#pragma once

#include <cstdint>
#include <string>

namespace pawtel::testing {

struct Rgb {
    int r, g, b;
};

// The colours every window frame is built from: the cleared background and the outlined text.
constexpr Rgb CREAM = {0xFF, 0xF4, 0xE0};
constexpr Rgb NAVY = {0x1F, 0x2A, 0x44};
constexpr Rgb WHITE = {0xFF, 0xFF, 0xFF};

// A screenshot decoded to 8-bit RGB. A file that is missing or unreadable decodes to nothing
// (Loaded() is false) rather than failing the test program.
class Screenshot {
  public:
    // A pixel is "near" a colour when each channel is within `tolerance` of it: the window's
    // blending and font smoothing shift exact colours by a few steps.
    explicit Screenshot(const std::string& path, int tolerance = 8);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool Loaded() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Channels in the file itself; the pixels are always read as three.
    int Channels() const { return channels_; }

    bool Near(int x, int y, Rgb colour) const;
    // Pixels near `colour` inside the rectangle [x0, x1) x [y0, y1).
    int Count(int x0, int y0, int x1, int y1, Rgb colour) const;
    // The pixel as 0xRRGGBB, for counting distinct colours.
    uint32_t At(int x, int y) const;

  private:
    const unsigned char* Pixel(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    int channels_ = 0;
    int tolerance_;
    unsigned char* pixels_;
};

}  // namespace pawtel::testing
