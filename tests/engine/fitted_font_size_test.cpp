#include "engine/ui/fitted_font_size.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace pawtel {
namespace {

// A line of ten narrow characters, 0.55 em each.
float Proportional(float size) {
    return 10.0f * 0.55f * size;
}

// Glyphs drawn from size buckets round the width up to the next whole 8 pixels, so a size shrunk
// in proportion can still be a little too wide.
float Bucketed(float size) {
    return std::ceil(Proportional(size) / 8.0f) * 8.0f;
}

TEST(TextFit, ShrinksToTheBoxNeverGrows) {
    struct Case {
        const char* name;
        float fontSize;
        float boxWidth;
        float (*measure)(float);
        float expected;
    };
    const Case cases[] = {
        {"fits with room to spare", 40.0f, 400.0f, Proportional, 40.0f},
        {"fits exactly", 40.0f, 220.0f, Proportional, 40.0f},
        {"twice too wide", 40.0f, 110.0f, Proportional, 20.0f},
        {"no box to fit in", 40.0f, 0.0f, Proportional, 40.0f},
        {"a negative box", 40.0f, -5.0f, Proportional, 40.0f},
        {"no size asked", 0.0f, 100.0f, Proportional, 0.0f},
        {"an empty text", 40.0f, 100.0f, [](float) { return 0.0f; }, 40.0f},
        {"a width that is not a number", 40.0f, 100.0f, [](float) { return NAN; }, 40.0f},
    };
    for (const Case& row : cases) {
        EXPECT_FLOAT_EQ(FitFontSize(row.fontSize, row.boxWidth, row.measure), row.expected) << row.name;
    }
}

TEST(TextFit, AWidthThatRoundsUpIsMeasuredAgainUntilItFits) {
    for (const float box : {101.0f, 150.0f, 219.0f, 57.0f}) {
        const float fitted = FitFontSize(40.0f, box, Bucketed);
        EXPECT_LE(Bucketed(fitted), box) << "box " << box;
        // Not shrunk much below what the box holds.
        EXPECT_GT(Proportional(fitted), box * 0.85f) << "box " << box;
    }
}

}  // namespace
}  // namespace pawtel
