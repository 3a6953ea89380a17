#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/skyline_packer.hpp"

namespace pawtel {

// Where an image landed: its page texture and its corners in texels of the page (min is the
// top-left texel of the image). Texels, not fractions of the page, since a page grows.
struct AtlasRegion {
    GLuint texture = 0;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::ivec2 size{0};
    // Every texel fully opaque: the image hides whatever lies behind it.
    bool opaque = false;
};

// Whether every one of these premultiplied BGRA pixels, rows `pitchBytes` apart, is fully opaque.
bool IsOpaque(glm::ivec2 size, const uint8_t* pixels, int pitchBytes);

// Sprites and glyphs share a few large RGBA pages, so that a frame of interface and world art
// binds one or two textures. A page is as wide as it may be but only as tall as what it holds:
// it starts with a few rows and doubles them (its texels copied over) when an image lands below,
// so a screen whose art fills a fraction of a page keeps no texture memory for the rest. Every page
// starts with a small white block: plain colour quads sample it and batch together with the
// images around them. Pixels are premultiplied BGRA, rows from the top. Needs a current GL
// context.
class TextureAtlas {
  public:
    static constexpr int MAX_PAGES = 8;
    static constexpr int PREFERRED_PAGE_SIZE = 2048;
    static constexpr int FIRST_PAGE_ROWS = 256;

    TextureAtlas() = default;
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    void Init();
    // Empty when the image is larger than a page or every page is full; the latter is remembered
    // so that the owner can rebuild the atlas between frames.
    std::optional<AtlasRegion> Insert(glm::ivec2 size, const uint8_t* pixels, int pitchBytes);
    // Forgets every image; the pages stay allocated for the images that come back.
    void Clear();
    bool Overflowed() const { return overflowed_; }
    // Largest image one page takes.
    glm::ivec2 MaxImageSize() const;
    // A texel that is opaque white, on the given page (any page when it is not one of ours).
    AtlasRegion White(GLuint texture) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The rows the pages hold texture memory for, all pages together.
    int TextureRows() const;

  private:
    struct Page {
        GLuint texture = 0;
        SkylinePacker packer;
        glm::vec2 whiteUv{0.0f};
        int rows = 0;
    };

    bool AddPage();
    void PutWhiteBlock(Page& page);
    std::optional<AtlasRegion> InsertInto(Page& page, glm::ivec2 size, const uint8_t* pixels, int pitchBytes);
    // Gives the page at least `rows` rows, keeping its texels.
    void Grow(Page& page, int rows) const;
    void ClearBorder(glm::ivec2 topLeft, glm::ivec2 size);

    int pageSize_ = PREFERRED_PAGE_SIZE;
    std::vector<Page> pages_;
    bool overflowed_ = false;
    // Zeros for the transparent border strips, as long as the longest strip so far.
    std::vector<uint8_t> transparent_;
};

}  // namespace pawtel
