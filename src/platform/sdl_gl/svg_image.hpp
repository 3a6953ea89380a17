#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

// librsvg's handle type, kept out of every includer's headers.
typedef struct _RsvgHandle RsvgHandle;

namespace pawtel {

// One parsed SVG file that can be rasterised at any pixel size. The parsed document is kept, so
// drawing it again at a new size does not read the file again.
class SvgImage {
  public:
    SvgImage() = default;
    ~SvgImage();
    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;

    // False (with librsvg's reason in `error`) when the file is missing or not an SVG.
    bool Open(const std::string& path, std::string& error);
    // From width and height, else the viewBox; never below one pixel.
    glm::vec2 IntrinsicSize() const { return intrinsic_; }
    // Premultiplied BGRA rows, tightly packed, the document scaled to fill `size`.
    bool Rasterise(glm::ivec2 size, std::vector<uint8_t>& pixels, std::string& error) const;

  private:
    RsvgHandle* handle_ = nullptr;
    glm::vec2 intrinsic_{1.0f};
};

}  // namespace pawtel
