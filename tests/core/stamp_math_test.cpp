/*
 * Checks that 64-bit stamp sums and differences stop at the ends of the range instead of wrapping,
 * and that a manual clock holds its time between fixed limits.
 */
#include "core/stamp_math.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/services/clock.hpp"

namespace pawtel {
namespace {

constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();

struct StampCase {
    int64_t a;
    int64_t b;
    int64_t sum;
    int64_t difference;
};

TEST(StampMath, SumsAndDifferencesHoldAtTheEndsOfTheRange) {
    // 0 - MIN would be MAX + 1, so MAX is expected; -1 - MIN is exactly MAX and needs no clamping.
    const StampCase cases[] = {
        {1767225600, 1800, 1767227400, 1767223800},
        {-100000, 100000, 0, -200000},
        {MAX, 1, MAX, MAX - 1},
        {MAX, MAX, MAX, 0},
        {MIN, -1, MIN, MIN + 1},
        {MIN, 1, MIN + 1, MIN},
        {0, MIN, MIN, MAX},
        {-1, MIN, MIN, MAX},
        {1767225600, MIN, MIN + 1767225600, MAX},
    };
    for (const StampCase& c : cases) {
        EXPECT_EQ(StampMath::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(StampMath::Sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

TEST(ManualClock, StaysWithinTheYearsOneTo9999) {
    // NaN fails every ordered comparison, so a plain range check can miss it; here it starts the
    // clock at 0.
    ManualClock clock(std::nan(""));
    EXPECT_EQ(clock.NowUtcSeconds(), 0.0);
    clock.Advance(1e18);
    EXPECT_EQ(clock.NowUtcSeconds(), Clock::LATEST_UTC_SECONDS);
    clock.Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(clock.NowUtcSeconds(), Clock::LATEST_UTC_SECONDS);
    // The excess of the earlier advances is not stored, so one hour back shows at once.
    clock.Advance(-3600.0);
    EXPECT_EQ(clock.NowUtcSeconds(), Clock::LATEST_UTC_SECONDS - 3600.0);
    clock.Set(-1e300);
    EXPECT_EQ(clock.NowUtcSeconds(), Clock::EARLIEST_UTC_SECONDS);
    clock.Advance(std::nan(""));
    EXPECT_EQ(clock.NowUtcSeconds(), Clock::EARLIEST_UTC_SECONDS);
}

}  // namespace
}  // namespace pawtel
