/*
 * Decodes an image with stb_image and compares its pixels with colours. The queries go through
 * Pixel, which checks neither bounds nor a failed load, so callers ask Loaded() first and stay
 * within the image.
 */
#include "support/screenshot.hpp"

#include <cstdlib>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace pawtel::testing {

constexpr int RGB_CHANNELS = 3;

// pixels_ is declared last, so the zero defaults of the sizes are set before stbi_load fills them
// in.
Screenshot::Screenshot(const std::string& path, int tolerance)
    : tolerance_(tolerance), pixels_(stbi_load(path.c_str(), &width_, &height_, &channels_, RGB_CHANNELS)) {}

Screenshot::~Screenshot() {
    stbi_image_free(pixels_);
}

const unsigned char* Screenshot::Pixel(int x, int y) const {
    // Rows are packed: at width 100, pixel (2, 1) starts at byte (100 + 2) * 3 = 306.
    return pixels_ + (static_cast<size_t>(y) * width_ + x) * RGB_CHANNELS;
}

bool Screenshot::Near(int x, int y, Rgb colour) const {
    const unsigned char* p = Pixel(x, y);
    return std::abs(p[0] - colour.r) <= tolerance_ && std::abs(p[1] - colour.g) <= tolerance_ &&
           std::abs(p[2] - colour.b) <= tolerance_;
}

int Screenshot::Count(int x0, int y0, int x1, int y1, Rgb colour) const {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += Near(x, y, colour) ? 1 : 0;
        }
    }
    return count;
}

uint32_t Screenshot::At(int x, int y) const {
    const unsigned char* p = Pixel(x, y);
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

}  // namespace pawtel::testing
