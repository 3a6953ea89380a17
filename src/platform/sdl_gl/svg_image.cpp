/*
 * Parses an SVG file with librsvg and draws it through cairo into a pixel buffer the caller
 * supplies. Open has to succeed before Rasterise can draw: it keeps the parsed handle and settles
 * the intrinsic size that Rasterise scales from. Both return false and fill `error` when they
 * fail.
 */
#include "platform/sdl_gl/svg_image.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

namespace pawtel {
namespace {

constexpr double FALLBACK_SIZE = 100.0;

// Takes ownership of the error and frees it, so the caller must not touch it afterwards. Null is
// accepted.
std::string TakeMessage(GError* error) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
    }
    return message;
}

}  // namespace

SvgImage::~SvgImage() {
    if (handle_ != nullptr) {
        g_object_unref(handle_);
    }
}

bool SvgImage::Open(const std::string& path, std::string& error) {
    GError* gerror = nullptr;
    handle_ = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (handle_ == nullptr) {
        error = TakeMessage(gerror);
        return false;
    }
    double width = 0.0;
    double height = 0.0;
    // This fails when width and height cannot be turned into pixels, as with percentages; the
    // viewBox then supplies the size and aspect.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle_, &width, &height)) {
        gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
        RsvgLength ignoredWidth, ignoredHeight;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle_, &hasWidth, &ignoredWidth, &hasHeight, &ignoredHeight,
                                             &hasViewBox, &viewBox);
        width = hasViewBox ? viewBox.width : FALLBACK_SIZE;
        height = hasViewBox ? viewBox.height : FALLBACK_SIZE;
    }
    // The lower bound of one keeps Rasterise from dividing by zero.
    intrinsic_ = {static_cast<float>(std::max(width, 1.0)), static_cast<float>(std::max(height, 1.0))};
    return true;
}

bool SvgImage::Rasterise(glm::ivec2 size, std::vector<uint8_t>& pixels, std::string& error) const {
    if (handle_ == nullptr || size.x <= 0 || size.y <= 0) {
        error = "nothing to rasterise";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cairo = cairo_create(surface);
    // Stretched to the box: the caller picks the box from the intrinsic aspect.
    cairo_scale(cairo, size.x / intrinsic_.x, size.y / intrinsic_.y);
    // The viewport is in intrinsic units and the scale above maps it to the box: a 50x50 document
    // drawn at 100x100 is scaled by 2.
    const RsvgRectangle viewport{0.0, 0.0, intrinsic_.x, intrinsic_.y};
    GError* gerror = nullptr;
    const bool drawn = rsvg_handle_render_document(handle_, cairo, &viewport, &gerror);
    cairo_destroy(cairo);
    // Cairo requires a flush before the surface memory is read directly.
    cairo_surface_flush(surface);
    if (drawn) {
        // Cairo's ARGB32 is premultiplied and, on little-endian machines, B, G, R, A in memory.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const size_t rowBytes = static_cast<size_t>(size.x) * 4;
        pixels.resize(rowBytes * static_cast<size_t>(size.y));
        // Cairo chooses the stride, so rows are copied one by one to leave no gaps in `pixels`.
        for (int row = 0; row < size.y; ++row) {
            std::memcpy(pixels.data() + rowBytes * row, data + static_cast<size_t>(stride) * row, rowBytes);
        }
    } else {
        error = TakeMessage(gerror);
    }
    cairo_surface_destroy(surface);
    return drawn;
}

}  // namespace pawtel
