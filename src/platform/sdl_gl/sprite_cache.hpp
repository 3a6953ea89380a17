#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sdl_gl/svg_image.hpp"
#include "platform/sdl_gl/texture_atlas.hpp"

namespace pawtel {

// Sprites by "set/name": data/Atlas/<set>/<name>.svg under the resource root, rasterised at the
// size they are drawn at and packed into the atlas. A sprite drawn more than a quarter larger
// than its raster is rasterised again (with room to grow), so zooming in stays crisp without
// re-rasterising every frame of a zoom. A missing or broken file is logged once and then
// remembered as missing.
class SpriteCache {
  public:
    // Rasters grow by this much beyond the size asked for, and are redone past it.
    static constexpr float GROWTH = 1.25f;

    explicit SpriteCache(TextureAtlas& atlas) : atlas_(atlas) {}

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    // nullptr for a missing sprite. `neededPixels` is the size it is about to be drawn at.
    const AtlasRegion* Find(std::string_view name, glm::vec2 neededPixels);
    // The atlas was cleared: every sprite is rasterised again when next drawn.
    void ForgetRasters();
    int Rasterisations() const { return rasterisations_; }

    // The raster for an image of `intrinsic` size drawn at `needed` pixels: the image's own
    // aspect, covering `needed`, shrunk to fit `maxSize`, at least one pixel.
    static glm::ivec2 RasterSizeFor(glm::vec2 intrinsic, glm::vec2 needed, glm::ivec2 maxSize);

  private:
    struct Entry {
        // Parsed only until rasterised.
        std::unique_ptr<SvgImage> image;
        AtlasRegion region;
        bool rasterised = false;
        bool missing = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    Entry& Load(std::string_view name);
    // Parses the sprite's file into `entry`; false (logged, marked missing) when it cannot.
    bool Open(std::string_view name, Entry& entry) const;
    void Rasterise(std::string_view name, Entry& entry, glm::vec2 neededPixels);

    TextureAtlas& atlas_;
    std::filesystem::path root_ = "data";
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
    int rasterisations_ = 0;
};

}  // namespace pawtel
