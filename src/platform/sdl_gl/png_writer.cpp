/*
 * Checks an RGB buffer against its stated dimensions, turns it upright if asked, and passes it to
 * the stb writer compiled into this translation unit. The size check comes first because the flip
 * and the encoder both index the buffer by width and height.
 */
#include "platform/sdl_gl/png_writer.hpp"

#include <algorithm>

#include "engine/services/log.hpp"

// Static so that another library embedding the same single-header writer cannot clash at link time.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace pawtel {
namespace {

constexpr int CHANNELS = 3;

void FlipRows(std::vector<uint8_t>& pixels, size_t rowBytes, int height) {
    // Swaps rows from both ends inwards; with height 5 it swaps 0 with 4 and 1 with 3, and row 2
    // stays put.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
}

}  // namespace

bool WritePngRgb(const std::string& path, int width, int height, std::vector<uint8_t>& pixels,
                 bool bottomUp) {
    // A negative width is raised to 0 before the cast, which would otherwise wrap to a huge size.
    const size_t rowBytes = static_cast<size_t>(std::max(width, 0)) * CHANNELS;
    if (width <= 0 || height <= 0 || pixels.size() != rowBytes * static_cast<size_t>(height)) {
        Log::ErrorF("screenshot: {}x{} image with {} bytes cannot be written to {}", width, height,
                    pixels.size(), path);
        return false;
    }
    if (bottomUp) {
        // The caller's buffer stays flipped afterwards, even if writing fails.
        FlipRows(pixels, rowBytes, height);
    }
    if (stbi_write_png(path.c_str(), width, height, CHANNELS, pixels.data(), static_cast<int>(rowBytes)) ==
        0) {
        Log::ErrorF("screenshot: cannot write {}", path);
        return false;
    }
    return true;
}

}  // namespace pawtel
