#pragma once

#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/text_layout.hpp"
#include "platform/sdl_gl/font_pair.hpp"
#include "platform/sdl_gl/texture_atlas.hpp"

namespace pawtel {

// Glyph images of one font in the shared atlas, white on transparent so that one image serves
// every colour. Sizes are rounded up to a few buckets (about an eighth apart) and drawn scaled
// down a little, so a growing or tweened text does not rasterise a new glyph set every frame.
// Outlined glyphs are kept apart from plain ones by their stroke width. Needs TTF_Init.
class GlyphCache {
  public:
    static constexpr std::array<int, 27> BUCKET_PIXELS = {8,  9,  10, 11,  12,  14,  16,  18,  20,
                                                          22, 24, 28, 32,  36,  40,  48,  56,  64,
                                                          72, 80, 96, 112, 128, 160, 192, 224, 256};

    struct Glyph {
        // texture 0: nothing to draw (a space, or a glyph the font cannot render).
        AtlasRegion region;
        // From the pen position at the top of the line to the image's top-left corner.
        glm::vec2 offset{0.0f};
        float advance = 0.0f;
        bool rasterised = false;
    };

    explicit GlyphCache(TextureAtlas& atlas);
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // An empty path means no font was found. Without a font, text is measured with rough
    // metrics and not drawn; the reason is logged once here.
    void OpenFont(const std::string& path);
    bool HasFont() const { return fonts_.IsOpen(); }

    // The smallest bucket at least this large (the largest for anything above it).
    static int BucketFor(float pixelSize);
    GlyphMetrics& Metrics(int bucket) { return metrics_[static_cast<size_t>(bucket)]; }
    // The image of a glyph at a bucket size; nullptr when there is no font.
    const Glyph* Find(char32_t codepoint, int bucket, int outlinePixels);
    void ForgetRasters();

  private:
    class BucketMetrics : public GlyphMetrics {
      public:
        BucketMetrics() = default;
        BucketMetrics(GlyphCache* cache, int bucket) : cache_(cache), bucket_(bucket) {}
        float Advance(char32_t codepoint) override;
        float LineHeight() override;

      private:
        GlyphCache* cache_ = nullptr;
        int bucket_ = 0;
    };

    Glyph& Entry(char32_t codepoint, int bucket, int outlinePixels);
    float LineHeight(int bucket);
    void UseSize(int bucket);
    void Rasterise(char32_t codepoint, int bucket, int outlinePixels, Glyph& glyph);

    TextureAtlas& atlas_;
    FontPair fonts_;
    int currentSize_ = 0;
    int currentOutline_ = -1;
    std::array<BucketMetrics, BUCKET_PIXELS.size()> metrics_;
    std::array<float, BUCKET_PIXELS.size()> lineHeights_{};
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::vector<uint8_t> pixels_;
};

}  // namespace pawtel
