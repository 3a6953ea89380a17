/*
 * Measures characters and turns them into atlas images on demand, with one map entry per
 * codepoint, size bucket and stroke width. Entry fills in only the advance, which is enough for
 * measuring; Find adds the image on first use through Rasterise, which premultiplies the pixels
 * and hands them to the atlas. The buckets share one pair of fonts, so code that reads a font
 * calls UseSize first and relies on currentSize_ and currentOutline_ matching the fonts' real
 * state.
 */
#include "platform/sdl_gl/glyph_cache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/services/log.hpp"
#include "platform/sdl_gl/outlined_font.hpp"

namespace pawtel {
namespace {

// Rough proportions of a CJK-capable sans face, for measuring when no font could be opened.
constexpr float FALLBACK_ADVANCE = 0.55f;
constexpr float FALLBACK_LINE_HEIGHT = 1.25f;
constexpr int MAX_OUTLINE_PIXELS = 255;

// Unicode codepoints stay below 2^21 and 27 buckets need five bits, so the fields never overlap:
// U'A' (65) in bucket 4 with stroke 2 gives 65 + 4 * 2^21 + 2 * 2^32.
uint64_t KeyOf(char32_t codepoint, int bucket, int outlinePixels) {
    return static_cast<uint64_t>(codepoint) | (static_cast<uint64_t>(bucket) << 21) |
           (static_cast<uint64_t>(outlinePixels) << 32);
}

}  // namespace

float GlyphCache::BucketMetrics::Advance(char32_t codepoint) {
    // Stroke 0 shares its entry with the plain image; measuring alone rasterises nothing.
    return cache_->Entry(codepoint, bucket_, 0).advance;
}

float GlyphCache::BucketMetrics::LineHeight() {
    return cache_->LineHeight(bucket_);
}

GlyphCache::GlyphCache(TextureAtlas& atlas) : atlas_(atlas) {
    for (size_t i = 0; i < metrics_.size(); ++i) {
        metrics_[i] = BucketMetrics(this, static_cast<int>(i));
    }
}

void GlyphCache::OpenFont(const std::string& path) {
    fonts_.Close();
    glyphs_.clear();
    lineHeights_.fill(0.0f);
    currentSize_ = 0;
    // No clamped stroke width equals -1, so the next outlined glyph has to set the stroke.
    currentOutline_ = -1;
    if (path.empty()) {
        Log::Error("text: no font found (install fonts-wqy-microhei); text is not drawn");
        return;
    }
    std::string error;
    if (!fonts_.Open(path, BUCKET_PIXELS.front(), error)) {
        Log::ErrorF("text: cannot open font {}: {}; text is not drawn", path, error);
        return;
    }
    currentSize_ = BUCKET_PIXELS.front();
}

int GlyphCache::BucketFor(float pixelSize) {
    // The size is rounded up before the search: 12.3 becomes 13 and lands on 14 (index 5), while
    // 300 runs past the end and takes the last bucket, 256.
    const auto found = std::lower_bound(BUCKET_PIXELS.begin(), BUCKET_PIXELS.end(),
                                        static_cast<int>(std::ceil(std::max(pixelSize, 1.0f))));
    return found == BUCKET_PIXELS.end() ? static_cast<int>(BUCKET_PIXELS.size()) - 1
                                        : static_cast<int>(found - BUCKET_PIXELS.begin());
}

void GlyphCache::UseSize(int bucket) {
    const int pixels = BUCKET_PIXELS[static_cast<size_t>(bucket)];
    if (pixels == currentSize_) {
        return;
    }
    fonts_.SetSize(pixels);
    currentSize_ = pixels;
    // Resizing resets the stroke.
    currentOutline_ = -1;
}

float GlyphCache::LineHeight(int bucket) {
    float& height = lineHeights_[static_cast<size_t>(bucket)];
    // Zero marks a height not worked out yet; the floor of 1 below keeps a font's own value from
    // looking unset.
    if (height <= 0.0f) {
        const float pixels = static_cast<float>(BUCKET_PIXELS[static_cast<size_t>(bucket)]);
        if (HasFont()) {
            UseSize(bucket);
            height = static_cast<float>(std::max(TTF_FontLineSkip(fonts_.Fill()), 1));
        } else {
            height = pixels * FALLBACK_LINE_HEIGHT;
        }
    }
    return height;
}

GlyphCache::Glyph& GlyphCache::Entry(char32_t codepoint, int bucket, int outlinePixels) {
    const uint64_t key = KeyOf(codepoint, bucket, outlinePixels);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    Glyph& glyph = glyphs_[key];
    const float pixels = static_cast<float>(BUCKET_PIXELS[static_cast<size_t>(bucket)]);
    // This estimate stands when there is no font or the metrics call fails. Otherwise the fill
    // font's advance replaces it, for outlined entries too, so a stroke does not change the
    // spacing.
    glyph.advance = pixels * FALLBACK_ADVANCE;
    if (HasFont()) {
        UseSize(bucket);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(fonts_.Fill(), codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            glyph.advance = static_cast<float>(advance);
        }
    }
    return glyph;
}

const GlyphCache::Glyph* GlyphCache::Find(char32_t codepoint, int bucket, int outlinePixels) {
    if (!HasFont()) {
        return nullptr;
    }
    // Clamped before the key is built, so widths beyond the limit share one entry.
    outlinePixels = std::clamp(outlinePixels, 0, MAX_OUTLINE_PIXELS);
    Glyph& glyph = Entry(codepoint, bucket, outlinePixels);
    if (!glyph.rasterised) {
        Rasterise(codepoint, bucket, outlinePixels, glyph);
    }
    return &glyph;
}

void GlyphCache::Rasterise(char32_t codepoint, int bucket, int outlinePixels, Glyph& glyph) {
    // Set before the early returns, so a blank or a glyph that fails to render is not tried again
    // on every Find.
    glyph.rasterised = true;
    glyph.region = {};
    if (codepoint == U' ' || codepoint == U'\t') {
        return;
    }
    // Has to come before the stroke check, because a size change resets currentOutline_.
    UseSize(bucket);
    TTF_Font* font = fonts_.Fill();
    if (outlinePixels > 0) {
        font = fonts_.Outline();
        if (currentOutline_ != outlinePixels) {
            TTF_SetFontOutline(font, outlinePixels);
            currentOutline_ = outlinePixels;
        }
    }
    constexpr SDL_Color WHITE = {0xFF, 0xFF, 0xFF, 0xFF};
    SurfacePtr rendered(TTF_RenderGlyph32_Blended(font, codepoint, WHITE));
    if (rendered == nullptr || rendered->w <= 0 || rendered->h <= 0) {
        return;
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (argb == nullptr) {
        return;
    }
    // ARGB8888 is B, G, R, A in memory on little-endian machines; the atlas wants it premultiplied.
    const size_t rowBytes = static_cast<size_t>(argb->w) * 4;
    pixels_.resize(rowBytes * static_cast<size_t>(argb->h));
    for (int row = 0; row < argb->h; ++row) {
        const auto* source =
            static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(argb->pitch) * row;
        uint8_t* target = pixels_.data() + rowBytes * row;
        for (size_t i = 0; i < rowBytes; i += 4) {
            const unsigned alpha = source[i + 3];
            for (size_t channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 /
                // 255 = 100.
                target[i + channel] = static_cast<uint8_t>((source[i + channel] * alpha + 127) / 255);
            }
            target[i + 3] = static_cast<uint8_t>(alpha);
        }
    }
    const std::optional<AtlasRegion> region =
        atlas_.Insert({argb->w, argb->h}, pixels_.data(), static_cast<int>(rowBytes));
    if (!region) {
        // Tried again after the atlas is rebuilt.
        glyph.rasterised = false;
        return;
    }
    glyph.region = *region;
    // The stroke widens the image on each side, so a width of 2 shifts it by (-2, -2) to keep the
    // letter's body on the plain glyph's position.
    glyph.offset = glm::vec2(static_cast<float>(-outlinePixels));
}

void GlyphCache::ForgetRasters() {
    // Advances are kept, so text measures the same; the next Find of each glyph rasterises it
    // again.
    for (auto& [key, glyph] : glyphs_) {
        glyph.rasterised = false;
        glyph.region = {};
    }
}

}  // namespace pawtel
