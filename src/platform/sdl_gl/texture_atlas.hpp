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
// an image that lands below its rows waits, with the others of its frame, until the frame is
// drawn; then the page grows once (its texels copied over) to the rows that frame's art needs
// and the waiting images are written. So a screen whose art fills a fraction of a page keeps no
// texture memory for the rest, and its first frame grows the page once instead of doubling it
// step by step. Every page starts with a small white block: plain colour quads sample it and
// batch together with the images around them. Pixels are premultiplied BGRA, rows from the top.
// Needs a current GL context.
class TextureAtlas {
  public:
    // Rectangle textures are sampled at texel coordinates: a page that grows keeps its images'
    // corners, and no coordinate is divided by the page's height on the way.
    static constexpr GLenum TARGET = GL_TEXTURE_RECTANGLE;
    static constexpr int MAX_PAGES = 8;
    static constexpr int PREFERRED_PAGE_SIZE = 2048;
    // Pages grow by whole bands of rows.
    static constexpr int ROW_BAND = 32;

    TextureAtlas() = default;
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    void Init();
    // Empty when the image is larger than a page or every page is full; the latter is remembered
    // so that the owner can rebuild the atlas between frames. The pixels are copied: an image
    // below the page's rows is written by the next Upload.
    std::optional<AtlasRegion> Insert(glm::ivec2 size, const uint8_t* pixels, int pitchBytes);
    // Grows the pages to the rows their waiting images need and writes those images; before a
    // frame's draws sample the pages.
    void Upload();
    // Forgets every image, waiting ones too; the pages stay allocated for the images that come back.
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
    // An image with its transparent border, as it is written to the page.
    struct Framed {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels;
    };
    struct Page {
        GLuint texture = 0;
        SkylinePacker packer;
        glm::vec2 whiteUv{0.0f};
        int rows = 0;
        // Below `rows`, waiting for the next Upload.
        std::vector<Framed> waiting;
    };

    bool AddPage();
    void PutWhiteBlock(Page& page);
    std::optional<AtlasRegion> InsertInto(Page& page, glm::ivec2 size, const uint8_t* pixels, int pitchBytes);
    // Gives the page at least `rows` rows, keeping its texels.
    void Grow(Page& page, int rows) const;
    static void Frame(glm::ivec2 topLeft, glm::ivec2 size, const uint8_t* pixels, int pitchBytes,
                      Framed& framed);
    static void Write(const Page& page, const Framed& image);

    int pageSize_ = PREFERRED_PAGE_SIZE;
    std::vector<Page> pages_;
    bool overflowed_ = false;
    // The framed image written at once, when it lies inside the page's rows.
    Framed scratch_;
};

}  // namespace pawtel
