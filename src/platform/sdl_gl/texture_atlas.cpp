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
    Page page{0, ShelfPacker({pageSize_, pageSize_}, PADDING), {}};
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL leaves a new texture's texels undefined; the padding around images must be transparent.
    const std::vector<uint8_t> zeros(static_cast<size_t>(pageSize_) * pageSize_ * BYTES_PER_PIXEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, pageSize_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 zeros.data());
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
    const std::optional<ShelfPacker::Slot> slot = page.packer.Insert(size);
    if (!slot) {
        return std::nullopt;
    }
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, BYTES_PER_PIXEL);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitchBytes / BYTES_PER_PIXEL);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->topLeft.x, slot->topLeft.y, size.x, size.y, GL_BGRA,
                    GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    const float scale = 1.0f / static_cast<float>(pageSize_);
    return AtlasRegion{page.texture, glm::vec2(slot->topLeft) * scale,
                       glm::vec2(slot->topLeft + size) * scale, size, IsOpaque(size, pixels, pitchBytes)};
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
