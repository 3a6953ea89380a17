#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/shelf_packer.hpp"

namespace pawtel {

// Where an image landed: its page texture and its corners in texture coordinates (min is the
// top-left texel row of the image).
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
// binds one or two textures. Every page starts with a small white block: plain colour quads sample
// it and batch together with the images around them. Pixels are premultiplied BGRA, rows from the
// top. Needs a current GL context.
class TextureAtlas {
  public:
    static constexpr int MAX_PAGES = 8;
    static constexpr int PREFERRED_PAGE_SIZE = 2048;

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

  private:
    struct Page {
        GLuint texture = 0;
        ShelfPacker packer;
        glm::vec2 whiteUv{0.0f};
    };

    bool AddPage();
    void PutWhiteBlock(Page& page);
    std::optional<AtlasRegion> InsertInto(Page& page, glm::ivec2 size, const uint8_t* pixels, int pitchBytes);

    int pageSize_ = PREFERRED_PAGE_SIZE;
    std::vector<Page> pages_;
    bool overflowed_ = false;
};

}  // namespace pawtel
