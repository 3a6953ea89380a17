#include <gtest/gtest.h>

#include "hardening/hardening_tool.hpp"

namespace pawtel {
namespace {

// A played save with one stored value made bad (below its range, at the edge of 32 bits, past
// 64 bits, past a double, no number): every start reaches the main state with `check` ok, the
// validator's rules included. The whole set is tools/hardening/bad_values.
TEST(BadValues, EveryStartWithABadStoredValueIsPlayable) {
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 is needed to drive the bad values";
    }
    const testing::ToolRun run = testing::RunHardeningTool("bad_values", "--sample 60 --seed 3");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("failed 0"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pawtel
