/*
 * Checks line breaking, measuring and UTF-8 decoding of text without a real font. Fixed glyph
 * widths make each expected width a simple sum, and a helper turns the laid-out glyphs back into
 * strings so that whole lines can be compared.
 */
#include "engine/render/text_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawtel {
namespace {

// Latin 10 pixels wide, Chinese 20, lines 16 high.
class FixedMetrics : public GlyphMetrics {
  public:
    float Advance(char32_t codepoint) override { return codepoint < 0x80 ? 10.0f : 20.0f; }
    float LineHeight() override { return 16.0f; }
};

std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Rebuild each line's text from its glyphs (ASCII and the few CJK code points used here).
    std::vector<std::string> lines;
    // A line holds no text of its own; first and count select its run in the glyph array that the
    // whole layout shares.
    for (const TextLayout::Line& line : layout.Lines()) {
        std::u32string codepoints;
        for (int i = line.first; i < line.first + line.count; ++i) {
            codepoints += layout.Glyphs()[static_cast<size_t>(i)].codepoint;
        }
        std::string utf8;
        for (char32_t c : codepoints) {
            if (c < 0x80) {
                utf8 += static_cast<char>(c);
            } else {
                // Three-byte UTF-8 form, which fits code points from U+0800 to U+FFFF. U+6B22, for
                // example, becomes E6 AC A2.
                utf8 += static_cast<char>(0xE0 | (c >> 12));
                utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                utf8 += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        lines.push_back(utf8);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesBetweenChineseCharactersAndInsideLongWords) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
        float widest;
    };
    // Trailing spaces stay in their line but not in its width: "ab   " is 50 pixels with its
    // spaces, yet fits a limit of 25 because "ab" takes 20. A width of 0 turns wrapping off.
    const Case cases[] = {
        {"no wrap", "dog hotel", 0, {"dog hotel"}, 90},
        {"fits", "dog hotel", 90, {"dog hotel"}, 90},
        {"at the space", "dog hotel", 60, {"dog ", "hotel"}, 50},
        {"spaces do not count at the end", "ab   cd", 25, {"ab   ", "cd"}, 20},
        {"newline", "a\nbc", 0, {"a", "bc"}, 20},
        {"long word cut", "abcdefgh", 30, {"abc", "def", "gh"}, 30},
        {"chinese between characters", "欢迎光临汪汪", 60, {"欢迎光", "临汪汪"}, 60},
        {"latin then chinese", "Pawtel欢迎", 70, {"Pawtel", "欢迎"}, 60},
        {"empty", "", 50, {}, 0},
    };
    FixedMetrics metrics;
    TextLayout layout;
    for (const Case& row : cases) {
        // One layout object serves all rows, so each call must replace the previous result. The
        // empty text comes last, where leftover lines would show.
        layout.Layout(row.text, metrics, row.width);
        EXPECT_EQ(LinesOf(layout), row.lines) << row.name;
        EXPECT_FLOAT_EQ(layout.Width(), row.widest) << row.name;
        EXPECT_FLOAT_EQ(layout.Height(), 16.0f * static_cast<float>(row.lines.size())) << row.name;
        if (row.width > 0) {
            EXPECT_LE(layout.Width(), row.width) << row.name;
        }
    }
}

TEST(TextLayout, MeasureGrowsWithLengthAndWrappingTradesWidthForHeight) {
    FixedMetrics metrics;
    TextLayout layout;
    std::string text;
    float previousWidth = 0.0f;
    float previousHeight = 16.0f;
    for (int words = 1; words <= 30; ++words) {
        text += words == 1 ? "paw" : " paw";
        layout.Layout(text, metrics, 0.0f);
        EXPECT_GT(layout.Width(), previousWidth) << words;
        previousWidth = layout.Width();
        layout.Layout(text, metrics, 100.0f);
        EXPECT_LE(layout.Width(), 100.0f) << words;
        EXPECT_GE(layout.Height(), previousHeight) << words;
        previousHeight = layout.Height();
    }
    // Two words and their space take 70 pixels and three words 110, so a limit of 100 puts two on
    // a line: 30 words make 15 lines, 240 pixels high.
    EXPECT_GT(previousHeight, 16.0f * 5);
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // The literal after \xFF is split because b is a hex digit and would otherwise be read as part
    // of the escape. A broken sequence costs one replacement per bad byte, and the valid "(" after
    // \xC3 survives.
    const Case cases[] = {
        {"a\xE4\xBD\xA0", U"a\u4F60"},
        {"\xFF"
         "b",
         U"\uFFFDb"},
        {"\xE4\xBD", U"\uFFFD\uFFFD"},
        {"\xC3(", U"\uFFFD("},
    };
    for (const Case& row : cases) {
        std::u32string decoded;
        // NextCodepoint moves offset forward itself, so the loop ends only if it consumes at least
        // one byte even for malformed input.
        for (size_t offset = 0; offset < row.bytes.size();) {
            decoded += NextCodepoint(row.bytes, offset);
        }
        EXPECT_EQ(decoded, row.expected);
    }
}

}  // namespace
}  // namespace pawtel
