/*
 * Tests the easing curves by sweeping one table of them and then checking a few points worked out
 * by hand. The table pairs each curve with its name and says whether it may go backwards, which
 * decides how strictly the sweep treats it.
 */
#include "engine/anim/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pawtel {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // False for Back, which leaves 0..1, and for Elastic and Bounce, which fall back on the way;
    // the sweep then checks only that their values are finite.
    bool monotonic;
};

constexpr EaseCase CASES[] = {
    {Ease::Linear, "Linear", true},
    {Ease::InSine, "InSine", true},
    {Ease::OutSine, "OutSine", true},
    {Ease::InOutSine, "InOutSine", true},
    {Ease::InQuad, "InQuad", true},
    {Ease::OutQuad, "OutQuad", true},
    {Ease::InOutQuad, "InOutQuad", true},
    {Ease::InCubic, "InCubic", true},
    {Ease::OutCubic, "OutCubic", true},
    {Ease::InOutCubic, "InOutCubic", true},
    {Ease::InQuart, "InQuart", true},
    {Ease::OutQuart, "OutQuart", true},
    {Ease::InOutQuart, "InOutQuart", true},
    {Ease::InQuint, "InQuint", true},
    {Ease::OutQuint, "OutQuint", true},
    {Ease::InOutQuint, "InOutQuint", true},
    {Ease::InExpo, "InExpo", true},
    {Ease::OutExpo, "OutExpo", true},
    {Ease::InOutExpo, "InOutExpo", true},
    {Ease::InCirc, "InCirc", true},
    {Ease::OutCirc, "OutCirc", true},
    {Ease::InOutCirc, "InOutCirc", true},
    {Ease::InBack, "InBack", false},
    {Ease::OutBack, "OutBack", false},
    {Ease::InOutBack, "InOutBack", false},
    {Ease::InElastic, "InElastic", false},
    {Ease::OutElastic, "OutElastic", false},
    {Ease::InOutElastic, "InOutElastic", false},
    {Ease::InBounce, "InBounce", false},
    {Ease::OutBounce, "OutBounce", false},
    {Ease::InOutBounce, "InOutBounce", false},
};

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndIsNamed) {
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EaseValue(c.ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 1.0f), 1.0f, 1e-5f);
        // Outside 0..1 and NaN clamp to the ends instead of extrapolating.
        EXPECT_EQ(EaseValue(c.ease, -3.0f), EaseValue(c.ease, 0.0f));
        EXPECT_EQ(EaseValue(c.ease, 7.0f), EaseValue(c.ease, 1.0f));
        // NaN compares false with everything, so a plain range check can let it through; it has to
        // give the start value.
        EXPECT_EQ(EaseValue(c.ease, std::numeric_limits<float>::quiet_NaN()), EaseValue(c.ease, 0.0f));
        EXPECT_EQ(EaseFromName(c.name), c.ease);
    }
    EXPECT_EQ(EaseFromName("Wobbly"), std::nullopt);
}

TEST(EaseTest, CurvesWithoutOvershootNeverTurnBackAndInOutCurvesAreSymmetric) {
    constexpr int STEPS = 1000;
    for (const EaseCase& c : CASES) {
        SCOPED_TRACE(c.name);
        float previous = EaseValue(c.ease, 0.0f);
        for (int i = 1; i <= STEPS; ++i) {
            const float t = static_cast<float>(i) / STEPS;
            const float value = EaseValue(c.ease, t);
            ASSERT_TRUE(std::isfinite(value));
            if (c.monotonic) {
                // The margin of 1e-6 absorbs float rounding where a curve is nearly flat. ASSERT
                // stops at the first bad sample rather than reporting up to a thousand.
                ASSERT_GE(value, previous - 1e-6f) << "at t = " << t;
                ASSERT_LE(value, 1.0f + 1e-6f);
            }
            previous = value;
        }
    }
    for (Ease ease :
         {Ease::InOutSine, Ease::InOutCubic, Ease::InOutExpo, Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
        // Symmetry means f(t) + f(1 - t) = 1: InOutCubic gives 0.032 at 0.2 and 0.968 at 0.8.
        EXPECT_NEAR(EaseValue(ease, 0.2f) + EaseValue(ease, 0.8f), 1.0f, 1e-5f);
    }
}

TEST(EaseTest, KnownValuesInsideTheCurve) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_NEAR(EaseValue(Ease::InSine, 0.5f), 1.0f - std::cos(3.14159265f / 4.0f), 1e-6f);
    // InBack first pulls back, to about -0.046 at 0.2; OutBack is its mirror image, so at 0.8 it
    // is about 1.046.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
    // The first arc of the bounce is 7.5625 * t * t, and 7.5625 is 2.75 squared, so it touches 1
    // at t = 1 / 2.75, long before the end.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBounce, 1.0f / 2.75f), 1.0f);
}

}  // namespace
}  // namespace pawtel
