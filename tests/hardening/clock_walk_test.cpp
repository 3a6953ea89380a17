#include <gtest/gtest.h>

#include "hardening/hardening_tool.hpp"

namespace pawtel {
namespace {

// A walk of the wall clock back and forth across boosts, countdowns, the wheel and absences:
// no cash beyond what the frames earned, no boost time from nowhere (an ended boost once came
// back when the clock went back past its end), every timer ends. The long walk is
// tools/hardening/clock_walk.
TEST(ClockWalk, JumpsGiveNoMoneyNorTimeAndEveryTimerEnds) {
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 is needed to drive the clock walk";
    }
    const testing::ToolRun run = testing::RunHardeningTool("clock_walk", "--steps 150 --seed 2");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("clock jumps tried"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pawtel
