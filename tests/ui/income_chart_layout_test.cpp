/*
 * Pins down how a chart of income samples turns amounts into heights from 0 to 1 on a logarithmic
 * scale. Each test builds a layout from a deque of samples, then reads back the decades at both
 * ends, the label step, the height of an amount, or the lowest and highest point of the line over
 * a stretch of the width. The tests share no state, since every layout is built from its own
 * samples.
 */
#include "ui/hud/income_chart_layout.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <string>

namespace pawtel {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double LARGEST = std::numeric_limits<double>::max();

TEST(IncomeChartLayoutTest, TheScaleSpansWholeDecadesWithLabelsUpToTheTop) {
    struct Case {
        std::string name;
        std::deque<double> samples;
        // Both ends are exponents of ten, not amounts: 2 to 9000 lies between 10^0 and 10^4, so
        // low is 0 and high is 4.
        int low;
        int high;
        int step;
    };
    const Case cases[] = {
        {"no samples", {}, 0, 1, 1},
        {"nothing earned yet", {0.0, 0.0}, 0, 1, 1},
        {"one amount", {50.0}, 1, 2, 1},
        {"an exact power of ten", {1000.0, 1000.0}, 3, 4, 1},
        {"four decades", {2.0, 9000.0}, 0, 4, 1},
        {"five decades are labelled every second one", {2.0, 90000.0}, 0, 6, 2},
        {"below one per second sits on the bottom line", {0.25, 120.0}, 2, 3, 1},
        {"not a number and negatives are ignored", {std::nan(""), -5.0, 300.0}, 2, 3, 1},
        {"the largest finite amount", {1.0, LARGEST}, 0, 308, 77},
        {"infinity reads as the largest finite amount", {1e300, INF}, 300, 308, 2},
        {"widening stops at the largest power of ten", {1e303, LARGEST}, 302, 308, 2},
    };
    for (const Case& c : cases) {
        const IncomeChartLayout layout(c.samples);
        EXPECT_EQ(layout.LowDecade(), c.low) << c.name;
        EXPECT_EQ(layout.HighDecade(), c.high) << c.name;
        EXPECT_EQ(layout.Step(), c.step) << c.name;
        // The top gets a label only when the span is a multiple of the step. For 2 to 90000 the
        // decades 0 to 5 do not divide by 2, so the top moves up to 6.
        EXPECT_EQ((layout.HighDecade() - layout.LowDecade()) % layout.Step(), 0) << c.name;
        EXPECT_LE(layout.TickCount(), IncomeChartLayout::MAX_TICKS) << c.name;
        // 10^309 overflows a double, so the scale from 1e303 to the largest amount gains its sixth
        // decade at the bottom, 302, and not at the top.
        EXPECT_LT(std::pow(10.0, layout.HighDecade()), INF) << c.name;
        for (double sample : c.samples) {
            const double height = layout.Height(sample);
            // A NaN height fails both comparisons, so this rejects it too.
            EXPECT_TRUE(height >= 0.0 && height <= 1.0) << c.name << ": " << sample;
        }
    }
}

TEST(IncomeChartLayoutTest, HeightsAreLogarithmicAndTheBottomTakesWhatIsNotOnTheScale) {
    const std::deque<double> samples = {10.0, 100000.0};
    const IncomeChartLayout layout(samples);
    ASSERT_EQ(layout.LowDecade(), 1);
    ASSERT_EQ(layout.HighDecade(), 5);
    EXPECT_DOUBLE_EQ(layout.Height(10.0), 0.0);
    // 1000 is 10^3, and (3 - 1) / (5 - 1) is 0.5.
    EXPECT_DOUBLE_EQ(layout.Height(1000.0), 0.5);
    EXPECT_DOUBLE_EQ(layout.Height(100000.0), 1.0);
    EXPECT_DOUBLE_EQ(layout.Height(1e9), 1.0);
    for (double off : {0.0, 0.5, -1.0, std::nan("")}) {
        EXPECT_EQ(layout.Height(off), 0.0) << off;
    }
}

// The chart draws one narrow image per stretch from the low to the high end of its span: the
// stretches must take the corners of the line, or a peak between two of them would be cut off.
TEST(IncomeChartLayoutTest, AStretchHoldsEveryCornerOfTheLineInsideIt) {
    // Five samples stand at 0, 0.25, 0.5, 0.75 and 1 of the width, so the peak falls inside 0.2 to
    // 0.3 and neither end of that stretch touches it.
    const std::deque<double> samples = {10.0, 1e7, 10.0, 1000.0, 1000.0};
    const IncomeChartLayout layout(samples);
    const auto [peakLow, peakHigh] = layout.Span(0.2, 0.3);
    EXPECT_DOUBLE_EQ(peakHigh, 1.0) << "the peak at a quarter of the width";
    EXPECT_GT(peakLow, 0.0);
    const auto [valleyLow, valleyHigh] = layout.Span(0.45, 0.55);
    EXPECT_DOUBLE_EQ(valleyLow, 0.0) << "the valley at half the width";
    EXPECT_GT(valleyHigh, 0.0);
    const auto [flatLow, flatHigh] = layout.Span(0.8, 1.0);
    EXPECT_DOUBLE_EQ(flatLow, layout.Height(1000.0));
    EXPECT_DOUBLE_EQ(flatHigh, layout.Height(1000.0));

    const std::deque<double> one = {1000.0};
    const auto [low, high] = IncomeChartLayout(one).Span(0.0, 0.1);
    EXPECT_EQ(low, high) << "a single sample is a level line";
}

}  // namespace
}  // namespace pawtel
