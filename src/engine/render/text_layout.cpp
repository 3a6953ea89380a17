/*
 * Turns UTF-8 text into positioned glyphs and lines in a single pass. Layout decodes a code point,
 * measures it and appends it with its x on the current line, while remembering the latest place
 * where the line may break. FinishLine closes a line as a range of glyph indices, so an overflow
 * only shifts the glyphs after the break. Newlines end a line but are not stored as glyphs.
 */
#include "engine/render/text_layout.hpp"

#include <algorithm>

namespace pawtel {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsSpace(char32_t codepoint) {
    return codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000;
}

// Scripts written without spaces between words: CJK symbols, kana, ideographs, Hangul,
// full-width forms.
bool BreaksAnywhere(char32_t codepoint) {
    return (codepoint >= 0x2E80 && codepoint <= 0x9FFF) || (codepoint >= 0xAC00 && codepoint <= 0xD7AF) ||
           (codepoint >= 0xF900 && codepoint <= 0xFAFF) || (codepoint >= 0xFF00 && codepoint <= 0xFFEF) ||
           (codepoint >= 0x20000 && codepoint <= 0x3FFFF);
}

}  // namespace

// The offset must be inside the text. The lead byte gives the length and the top bits, and each
// further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC. A broken sequence skips only its
// lead byte, so a valid character right after it is still decoded.
char32_t NextCodepoint(std::string_view utf8, size_t& offset) {
    const auto lead = static_cast<unsigned char>(utf8[offset]);
    int length = 0;
    char32_t codepoint = 0;
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codepoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codepoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codepoint = lead & 0x07;
    } else {
        ++offset;
        return REPLACEMENT;
    }
    if (offset + length > utf8.size()) {
        ++offset;
        return REPLACEMENT;
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(utf8[offset + i]);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return REPLACEMENT;
        }
        codepoint = (codepoint << 6) | (next & 0x3F);
    }
    offset += length;
    return codepoint;
}

void TextLayout::Layout(std::string_view utf8, GlyphMetrics& metrics, float wrapWidth) {
    glyphs_.clear();
    lines_.clear();
    lineStart_ = 0;
    width_ = 0.0f;
    const bool wrap = wrapWidth > 0.0f;
    // The first glyph of the next line if the current one were broken now; -1: no break yet.
    int breakAt = -1;
    float x = 0.0f;
    for (size_t offset = 0; offset < utf8.size();) {
        const char32_t codepoint = NextCodepoint(utf8, offset);
        if (codepoint == U'\n') {
            FinishLine(static_cast<int>(glyphs_.size()));
            x = 0.0f;
            breakAt = -1;
            continue;
        }
        const float advance = metrics.Advance(codepoint);
        const int index = static_cast<int>(glyphs_.size());
        // Done before the overflow test, so an ideograph that overflows right after a Latin word
        // moves down alone and the word stays.
        if (BreaksAnywhere(codepoint) && index > lineStart_) {
            breakAt = index;
        }
        // Spaces may hang past the edge, and the index test keeps at least one glyph on a line, so
        // a glyph wider than wrapWidth cannot produce empty lines.
        if (wrap && !IsSpace(codepoint) && x + advance > wrapWidth && index > lineStart_) {
            const int end = breakAt > lineStart_ ? breakAt : index;
            FinishLine(end);
            // If the first carried glyph was at x = 40 and the pen at 70, the glyph moves to 0 and
            // the pen to 30.
            const float shift = end < index ? glyphs_[end].x : x;
            for (int i = end; i < index; ++i) {
                glyphs_[i].x -= shift;
            }
            x -= shift;
            breakAt = -1;
        }
        glyphs_.push_back({codepoint, x, advance});
        x += advance;
        if (IsSpace(codepoint) || BreaksAnywhere(codepoint)) {
            breakAt = index + 1;
        }
    }
    // The last line has no newline to close it. Text ending in a newline gets a final empty line,
    // while empty text gets no lines and height 0.
    if (!glyphs_.empty() || !lines_.empty()) {
        FinishLine(static_cast<int>(glyphs_.size()));
    }
    height_ = static_cast<float>(lines_.size()) * metrics.LineHeight();
}

void TextLayout::FinishLine(int end) {
    int last = end;
    while (last > lineStart_ && IsSpace(glyphs_[last - 1].codepoint)) {
        --last;
    }
    const float width = last > lineStart_ ? glyphs_[last - 1].x + glyphs_[last - 1].advance : 0.0f;
    lines_.push_back({lineStart_, end - lineStart_, width});
    width_ = std::max(width_, width);
    lineStart_ = end;
}

}  // namespace pawtel
