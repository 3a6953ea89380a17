#include <gtest/gtest.h>

#include "hardening/hardening_tool.hpp"

namespace pawtel {
namespace {

// Five kills at random moments of play: each restart opens the store, every invariant holds,
// and at most a second of play is lost. tools/hardening/kill_loop runs the long version.
TEST(KillLoop, EveryRestartKeepsTheSaveWithinASecond) {
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 with sqlite3 is needed to drive the kill loop";
    }
    const testing::ToolRun run =
        testing::RunHardeningTool("kill_loop", "--kills 5 --seed 3 --most-alive 1.5");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("kills survived: 5 of 5"), std::string::npos) << run.out;
}

// The store is one commit: its fields are placed among the state lines together, so a coin of 0
// shown after an earlier collect neither hides a stale coin nor counts as a long loss.
TEST(KillLoop, StoreIsMatchedAsOneCommit) {
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 with sqlite3 is needed to load the kill loop";
    }
    const testing::ToolRun run =
        testing::RunPython(testing::RepoRoot() / "tests" / "hardening" / "kill_loop_match_test.py", "");
    EXPECT_EQ(run.exitCode, 0) << run.out;
}

}  // namespace
}  // namespace pawtel
