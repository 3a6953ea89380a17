#include "platform/sdl_gl/sprite_cache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/services/log.hpp"

namespace pawtel {
namespace {

// Names come from templates and tables; one that climbs out of the atlas folder is not a sprite.
bool IsSafeName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos;
}

}  // namespace

glm::ivec2 SpriteCache::RasterSizeFor(glm::vec2 intrinsic, glm::vec2 needed, glm::ivec2 maxSize) {
    intrinsic = glm::max(intrinsic, glm::vec2(1.0f));
    // The larger ratio makes the raster cover both axes. A 100x50 image needed at 100x100 gives
    // max(1, 2) = 2 and so 200x100; with a limit of 100x100 that is halved to 100x50.
    float scale = std::max(needed.x / intrinsic.x, needed.y / intrinsic.y);
    if (!std::isfinite(scale) || scale <= 0.0f) {
        scale = 1.0f;
    }
    glm::vec2 size = glm::ceil(intrinsic * scale);
    const glm::vec2 limit = glm::max(glm::vec2(maxSize), glm::vec2(1.0f));
    if (size.x > limit.x || size.y > limit.y) {
        size = glm::floor(size * std::min(limit.x / size.x, limit.y / size.y));
    }
    return glm::clamp(glm::ivec2(size), glm::ivec2(1), glm::ivec2(limit));
}

const AtlasRegion* SpriteCache::Find(std::string_view name, glm::vec2 neededPixels) {
    auto found = entries_.find(name);
    Entry& entry = found != entries_.end() ? found->second : Load(name);
    if (entry.missing) {
        return nullptr;
    }
    const glm::vec2 raster(entry.region.size);
    // A raster 100 pixels wide serves requests up to 125. A request for 140 redraws it at 175,
    // which then lasts until about 218.
    const bool outgrown = neededPixels.x > raster.x * GROWTH || neededPixels.y > raster.y * GROWTH;
    const bool atLimit = glm::any(glm::greaterThanEqual(entry.region.size, atlas_.MaxImageSize()));
    if (!entry.rasterised || (outgrown && !atLimit)) {
        Rasterise(name, entry, entry.rasterised ? neededPixels * GROWTH : neededPixels);
    }
    return entry.rasterised ? &entry.region : nullptr;
}

SpriteCache::Entry& SpriteCache::Load(std::string_view name) {
    Entry& entry = entries_.emplace(std::string(name), Entry{}).first->second;
    Open(name, entry);
    return entry;
}

bool SpriteCache::Open(std::string_view name, Entry& entry) const {
    const std::filesystem::path path = root_ / "Atlas" / (std::string(name) + ".svg");
    std::string error;
    auto image = std::make_unique<SvgImage>();
    if (!IsSafeName(name) || !image->Open(path.string(), error)) {
        entry.missing = true;
        Log::ErrorF("Load_UISprite: sprite = Atlas/{}, failed!", name);
        if (!error.empty() && std::filesystem::exists(path)) {
            Log::WarningF("render: {}: {}", path.string(), error);
        }
        return false;
    }
    entry.image = std::move(image);
    return true;
}

// The parsed document goes once its raster is in the atlas (a screen's documents hold several
// megabytes); the few sprites drawn larger later, or again after the atlas is rebuilt, read
// their file anew.
void SpriteCache::Rasterise(std::string_view name, Entry& entry, glm::vec2 neededPixels) {
    if (entry.image == nullptr && !Open(name, entry)) {
        return;
    }
    const glm::ivec2 size = RasterSizeFor(entry.image->IntrinsicSize(), neededPixels, atlas_.MaxImageSize());
    std::string error;
    std::vector<uint8_t> pixels;
    const bool drawn = entry.image->Rasterise(size, pixels, error);
    entry.image.reset();
    if (!drawn) {
        entry.missing = true;
        Log::ErrorF("Load_UISprite: sprite = Atlas/{}, failed!", name);
        Log::WarningF("render: cannot rasterise Atlas/{}: {}", name, error);
        return;
    }
    ++rasterisations_;
    // A full atlas keeps the old raster for this frame; the atlas is rebuilt before the next.
    if (const std::optional<AtlasRegion> region = atlas_.Insert(size, pixels.data(), size.x * 4)) {
        entry.region = *region;
        entry.rasterised = true;
    }
}

void SpriteCache::ForgetRasters() {
    // The parsed images stay, so the next Find only draws again and reads no file.
    for (auto& [name, entry] : entries_) {
        entry.rasterised = false;
        entry.region = {};
    }
}

}  // namespace pawtel
