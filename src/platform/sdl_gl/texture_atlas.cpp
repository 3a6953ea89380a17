#include "platform/sdl_gl/texture_atlas.hpp"

#include <algorithm>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

constexpr int WHITE_BLOCK = 4;
constexpr int BYTES_PER_PIXEL = 4;
// One pixel of transparent border keeps linear filtering from pulling in a neighbour.
constexpr int PADDING = 1;

constexpr int ALPHA_BYTE = 3;
constexpr uint8_t OPAQUE_ALPHA = 0xFF;

}  // namespace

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

TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_) {
        glDeleteTextures(1, &page.texture);
    }
}

void TextureAtlas::Init() {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    pageSize_ = std::clamp(static_cast<int>(maxSize), 64, PREFERRED_PAGE_SIZE);
    AddPage();
}

bool TextureAtlas::AddPage() {
    if (static_cast<int>(pages_.size()) >= MAX_PAGES) {
        return false;
    }
    Page page{0, SkylinePacker({pageSize_, pageSize_}, PADDING), {}, std::min(FIRST_PAGE_ROWS, pageSize_)};
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Left undefined: only the texels an image is written to, its border included, are ever read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, page.rows, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    PutWhiteBlock(page);
    pages_.push_back(std::move(page));
    return true;
}

void TextureAtlas::PutWhiteBlock(Page& page) {
    const std::vector<uint8_t> white(WHITE_BLOCK * WHITE_BLOCK * BYTES_PER_PIXEL, 0xFF);
    const std::optional<AtlasRegion> region =
        InsertInto(page, {WHITE_BLOCK, WHITE_BLOCK}, white.data(), WHITE_BLOCK * BYTES_PER_PIXEL);
    page.whiteUv = region ? (region->uvMin + region->uvMax) * 0.5f : glm::vec2(0.0f);
}

std::optional<AtlasRegion> TextureAtlas::InsertInto(Page& page, glm::ivec2 size, const uint8_t* pixels,
                                                    int pitchBytes) {
    const std::optional<SkylinePacker::Slot> slot = page.packer.Insert(size);
    if (!slot) {
        return std::nullopt;
    }
    const int bottom = slot->topLeft.y + size.y + PADDING;
    if (bottom > page.rows) {
        Grow(page, bottom);
    }
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, BYTES_PER_PIXEL);
    ClearBorder(slot->topLeft, size);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitchBytes / BYTES_PER_PIXEL);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->topLeft.x, slot->topLeft.y, size.x, size.y, GL_BGRA,
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return AtlasRegion{page.texture, glm::vec2(slot->topLeft), glm::vec2(slot->topLeft + size), size,
                       IsOpaque(size, pixels, pitchBytes)};
}

// GL cannot make a texture taller in place: its rows go to a copy, the page is made anew at the
// new height under the same name (so regions and recorded draws keep it), and the rows come back.
void TextureAtlas::Grow(Page& page, int rows) const {
    int grown = page.rows;
    while (grown < rows) {
        grown *= 2;
    }
    grown = std::min(grown, pageSize_);
    GLint readBinding = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
    GLuint copy = 0;
    glGenTextures(1, &copy);
    glBindTexture(GL_TEXTURE_2D, copy);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, page.rows, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pageSize_, page.rows);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy, 0);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, grown, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pageSize_, page.rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &copy);
    page.rows = grown;
}

// The transparent frame of PADDING texels around an image, which filtering at its edge reads.
void TextureAtlas::ClearBorder(glm::ivec2 topLeft, glm::ivec2 size) {
    const glm::ivec2 outer = size + 2 * PADDING;
    transparent_.resize(std::max(transparent_.size(),
                                 static_cast<size_t>(std::max(outer.x, outer.y)) * PADDING * BYTES_PER_PIXEL),
                        0);
    const glm::ivec2 corner = topLeft - PADDING;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    for (const glm::ivec4 strip : {glm::ivec4(corner.x, corner.y, outer.x, PADDING),
                                   glm::ivec4(corner.x, topLeft.y + size.y, outer.x, PADDING),
                                   glm::ivec4(corner.x, topLeft.y, PADDING, size.y),
                                   glm::ivec4(topLeft.x + size.x, topLeft.y, PADDING, size.y)}) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, strip.x, strip.y, strip.z, strip.w, GL_BGRA, GL_UNSIGNED_BYTE,
                        transparent_.data());
    }
}

int TextureAtlas::TextureRows() const {
    int rows = 0;
    for (const Page& page : pages_) {
        rows += page.rows;
    }
    return rows;
}

std::optional<AtlasRegion> TextureAtlas::Insert(glm::ivec2 size, const uint8_t* pixels, int pitchBytes) {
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
    if (!overflowed_) {
        Log::WarningF("render: the {} texture pages are full; the atlas is rebuilt next frame", MAX_PAGES);
    }
    overflowed_ = true;
    return std::nullopt;
}

void TextureAtlas::Clear() {
    for (Page& page : pages_) {
        page.packer.Clear();
        PutWhiteBlock(page);
    }
    overflowed_ = false;
}

glm::ivec2 TextureAtlas::MaxImageSize() const {
    return glm::ivec2(pageSize_ - 2 * PADDING);
}

AtlasRegion TextureAtlas::White(GLuint texture) const {
    const Page* chosen = nullptr;
    for (const Page& page : pages_) {
        if (page.texture == texture || chosen == nullptr) {
            chosen = &page;
        }
    }
    if (chosen == nullptr) {
        return {};
    }
    return AtlasRegion{chosen->texture, chosen->whiteUv, chosen->whiteUv, {1, 1}, true};
}

}  // namespace pawtel
