/*
 * Packs many small images into a few large GL textures, so that draws can share them. Insert finds
 * a slot through a page's packer and writes the image at once if the texture already has those
 * rows; otherwise the pixels wait on the page. Upload then makes such textures taller and writes
 * what waited, so it must run before anything drawn from the new regions. When the last page is
 * full, Insert fails until Clear empties the packers.
 */
#include "platform/sdl_gl/texture_atlas.hpp"

#include <algorithm>
#include <cstring>

#include <malloc.h>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Large enough that linear filtering at its centre reads white texels alone.
constexpr int WHITE_BLOCK = 4;
constexpr int BYTES_PER_PIXEL = 4;
// One pixel of transparent border keeps linear filtering from pulling in a neighbour.
constexpr int PADDING = 1;

constexpr int ALPHA_BYTE = 3;
constexpr uint8_t OPAQUE_ALPHA = 0xFF;

// Rounds up to a whole number of bands: with a band of 256, 300 rows would become 512, and 256
// would stay 256.
int RoundUpToBand(int rows) {
    return (rows + TextureAtlas::ROW_BAND - 1) / TextureAtlas::ROW_BAND * TextureAtlas::ROW_BAND;
}

}  // namespace

// Stops at the first pixel whose alpha is below 255. Rows are stepped by pitchBytes, so padded
// source rows work; an empty image counts as opaque.
bool IsOpaque(glm::ivec2 size, const uint8_t* pixels, int pitchBytes) {
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = pixels + static_cast<ptrdiff_t>(y) * pitchBytes;
        for (int x = 0; x < size.x; ++x) {
            if (row[x * BYTES_PER_PIXEL + ALPHA_BYTE] != OPAQUE_ALPHA) {
                return false;
            }
        }
    }
    return true;
}

// Needs the GL context that made the textures to be current still.
TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_) {
        glDeleteTextures(1, &page.texture);
    }
}

void TextureAtlas::Init() {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // If the query leaves maxSize at 0, the lower bound still gives pages of 64 texels.
    pageSize_ = std::clamp(static_cast<int>(maxSize), 64, PREFERRED_PAGE_SIZE);
    AddPage();
}

bool TextureAtlas::AddPage() {
    if (static_cast<int>(pages_.size()) >= MAX_PAGES) {
        return false;
    }
    // The packer is given the full page height, while the texture starts with at most one band of
    // rows; Grow adds the rest when images land there.
    Page page{0, SkylinePacker({pageSize_, pageSize_}, PADDING), {}, std::min(ROW_BAND, pageSize_), {}};
    glGenTextures(1, &page.texture);
    glBindTexture(TARGET, page.texture);
    glTexParameteri(TARGET, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(TARGET, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(TARGET, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(TARGET, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Left undefined: only the texels an image is written to, its border included, are ever read.
    glTexImage2D(TARGET, 0, GL_RGBA8, pageSize_, page.rows, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // Placed first, while the packer is empty, so that a solid fill can use whichever page is
    // already bound.
    PutWhiteBlock(page);
    pages_.push_back(std::move(page));
    return true;
}

void TextureAtlas::PutWhiteBlock(Page& page) {
    const std::vector<uint8_t> white(WHITE_BLOCK * WHITE_BLOCK * BYTES_PER_PIXEL, 0xFF);
    const std::optional<AtlasRegion> region =
        InsertInto(page, {WHITE_BLOCK, WHITE_BLOCK}, white.data(), WHITE_BLOCK * BYTES_PER_PIXEL);
    // The centre of the block, in texels: for one spanning (1, 1) to (5, 5) it is (3, 3), with
    // white on all sides.
    page.whiteUv = region ? (region->uvMin + region->uvMax) * 0.5f : glm::vec2(0.0f);
}

std::optional<AtlasRegion> TextureAtlas::InsertInto(Page& page, glm::ivec2 size, const uint8_t* pixels,
                                                    int pitchBytes) {
    const std::optional<SkylinePacker::Slot> slot = page.packer.Insert(size);
    if (!slot) {
        return std::nullopt;
    }
    // The lower border must fit too. With 256 rows, an image at y 200 may be 55 high (200 + 55 + 1
    // = 256); at 56 it waits.
    const bool inside = slot->topLeft.y + size.y + PADDING <= page.rows;
    // Either way the pixels are copied, so the caller may free its buffer on return. scratch_ is
    // reused to spare an allocation for each direct write.
    Framed& framed = inside ? scratch_ : page.waiting.emplace_back();
    Frame(slot->topLeft, size, pixels, pitchBytes, framed);
    if (inside) {
        Write(page, framed);
    }
    // Coordinates are in texels, not fractions of the texture, so they stay right when Grow
    // changes its height.
    return AtlasRegion{page.texture, glm::vec2(slot->topLeft), glm::vec2(slot->topLeft + size), size,
                       IsOpaque(size, pixels, pitchBytes)};
}

// The image inside a frame of PADDING transparent texels, which filtering at its edge reads.
void TextureAtlas::Frame(glm::ivec2 topLeft, glm::ivec2 size, const uint8_t* pixels, int pitchBytes,
                         Framed& framed) {
    // A 10 by 6 image becomes a 12 by 8 frame starting one texel up and left, so slots must begin
    // at least PADDING inside the page.
    framed.corner = topLeft - PADDING;
    framed.size = size + 2 * PADDING;
    const size_t rowBytes = static_cast<size_t>(framed.size.x) * BYTES_PER_PIXEL;
    // Zeroing the whole buffer makes the border transparent, and also clears what an earlier image
    // left in scratch_.
    framed.pixels.assign(rowBytes * static_cast<size_t>(framed.size.y), 0);
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(
            framed.pixels.data() + rowBytes * static_cast<size_t>(y + PADDING) + PADDING * BYTES_PER_PIXEL,
            pixels + static_cast<ptrdiff_t>(y) * pitchBytes, static_cast<size_t>(size.x) * BYTES_PER_PIXEL);
    }
}

void TextureAtlas::Write(const Page& page, const Framed& image) {
    glBindTexture(TARGET, page.texture);
    // Unpack settings are global GL state; they are set here because framed rows are tightly
    // packed, whatever an earlier upload used.
    glPixelStorei(GL_UNPACK_ALIGNMENT, BYTES_PER_PIXEL);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(TARGET, 0, image.corner.x, image.corner.y, image.size.x, image.size.y, GL_BGRA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
}

void TextureAtlas::Upload() {
    bool released = false;
    for (Page& page : pages_) {
        if (page.waiting.empty()) {
            continue;
        }
        // The lowest edge of all waiting images is found first, so the texture is grown and copied
        // once, not once per image.
        int bottom = page.rows;
        for (const Framed& image : page.waiting) {
            bottom = std::max(bottom, image.corner.y + image.size.y);
        }
        Grow(page, bottom);
        for (const Framed& image : page.waiting) {
            Write(page, image);
        }
        // The waiting pixels go now, not when the next image waits.
        std::vector<Framed>().swap(page.waiting);
        released = true;
    }
    // A screen's worth of waiting images, with the documents and surfaces they were drawn from,
    // leaves megabytes of free heap behind; the system gets those pages back.
    if (released) {
        malloc_trim(0);
    }
}

// GL cannot make a texture taller in place: its rows go to a copy, the page is made anew at the
// new height under the same name (so regions and recorded draws keep it), and the rows come back.
void TextureAtlas::Grow(Page& page, int rows) const {
    const int grown = std::min(RoundUpToBand(rows), pageSize_);
    if (grown <= page.rows) {
        return;
    }
    // The caller's read framebuffer is put back at the end, so growing a page does not disturb it.
    GLint readBinding = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    GLuint copy = 0;
    glGenTextures(1, &copy);
    glBindTexture(TARGET, copy);
    glTexImage2D(TARGET, 0, GL_RGBA8, pageSize_, page.rows, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, TARGET, page.texture, 0);
    glCopyTexSubImage2D(TARGET, 0, 0, 0, 0, 0, pageSize_, page.rows);
    // Reading switches to the copy before the page's storage is replaced, since glTexImage2D
    // discards the old contents. Filter and wrap settings belong to the texture object and
    // survive.
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, TARGET, copy, 0);
    glBindTexture(TARGET, page.texture);
    glTexImage2D(TARGET, 0, GL_RGBA8, pageSize_, grown, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(TARGET, 0, 0, 0, 0, 0, pageSize_, page.rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &copy);
    page.rows = grown;
}

int TextureAtlas::TextureRows() const {
    int rows = 0;
    for (const Page& page : pages_) {
        rows += page.rows;
    }
    return rows;
}

std::optional<AtlasRegion> TextureAtlas::Insert(glm::ivec2 size, const uint8_t* pixels, int pitchBytes) {
    // An image too big even for an empty page is refused here, before a new page is spent on it or
    // the atlas is marked as overflowed.
    if (pages_.empty() || !pages_.front().packer.FitsEmptyPage(size)) {
        return std::nullopt;
    }
    // The newest page is the one with room; older ones are tried in case a small image still fits.
    for (auto page = pages_.rbegin(); page != pages_.rend(); ++page) {
        if (std::optional<AtlasRegion> region = InsertInto(*page, size, pixels, pitchBytes)) {
            return region;
        }
    }
    if (AddPage()) {
        return InsertInto(pages_.back(), size, pixels, pitchBytes);
    }
    // Warns once; the flag stays set until Clear, however many more images fail.
    if (!overflowed_) {
        Log::WarningF("render: the {} texture pages are full; the atlas is rebuilt next frame", MAX_PAGES);
    }
    overflowed_ = true;
    return std::nullopt;
}

// Textures keep their grown height for reuse, but regions handed out earlier no longer hold. Old
// texels remain until overwritten, which is why each image brings its own border. The white block
// must be placed again because the packer has forgotten it.
void TextureAtlas::Clear() {
    for (Page& page : pages_) {
        page.packer.Clear();
        std::vector<Framed>().swap(page.waiting);
        PutWhiteBlock(page);
    }
    overflowed_ = false;
}

glm::ivec2 TextureAtlas::MaxImageSize() const {
    // Leaves room for the border on both sides: a 2048 page takes images up to 2046.
    return glm::ivec2(pageSize_ - 2 * PADDING);
}

AtlasRegion TextureAtlas::White(GLuint texture) const {
    const Page* chosen = nullptr;
    for (const Page& page : pages_) {
        // The first page is the fallback, replaced if a later one owns `texture`; with no pages
        // the region is empty.
        if (page.texture == texture || chosen == nullptr) {
            chosen = &page;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    // Both corners are the same point, so a quad of any size samples plain white throughout.
    return AtlasRegion{chosen->texture, chosen->whiteUv, chosen->whiteUv, {1, 1}, true};
}

}  // namespace pawtel
