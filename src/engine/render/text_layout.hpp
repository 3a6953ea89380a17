#pragma once

#include <string_view>
#include <vector>

namespace pawtel {

// Advance widths and line height of one font at one size, in pixels.
class GlyphMetrics {
  public:
    virtual ~GlyphMetrics() = default;
    virtual float Advance(char32_t codepoint) = 0;
    virtual float LineHeight() = 0;
};

// Breaks UTF-8 text into lines. Lines end at '\n' and, when a wrap width is given, before the
// word that would overflow: words break at spaces, and Chinese and Japanese text may break
// between any two characters. A word longer than the width is cut between characters. Trailing
// spaces do not count towards a line's width. The buffers are kept between calls, so laying out
// text of a similar length again does not allocate.
class TextLayout {
  public:
    struct Glyph {
        char32_t codepoint = 0;
        // From the left end of its line.
        float x = 0.0f;
        float advance = 0.0f;
    };
    struct Line {
        int first = 0;
        int count = 0;
        float width = 0.0f;
    };

    // wrapWidth <= 0 does not wrap.
    void Layout(std::string_view utf8, GlyphMetrics& metrics, float wrapWidth);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const std::vector<Line>& Lines() const { return lines_; }
    float Width() const { return width_; }
    float Height() const { return height_; }

  private:
    void FinishLine(int end);

    std::vector<Glyph> glyphs_;
    std::vector<Line> lines_;
    int lineStart_ = 0;
    float width_ = 0.0f;
    float height_ = 0.0f;
};

// Decodes one code point at `offset` and moves past it; a malformed byte yields U+FFFD and
// moves one byte.
char32_t NextCodepoint(std::string_view utf8, size_t& offset);

}  // namespace pawtel
