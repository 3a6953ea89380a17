#include <gtest/gtest.h>
#include <unistd.h>

#include "hardening/hardening_tool.hpp"

namespace pawtel {
namespace {

constexpr int TOOL_SKIPPED = 77;

// A data directory on a 4 MB filesystem of its own, filled during play: once freed, the warning
// goes and what was played while full reaches the store; kept full, the quit exits with status 3
// and the emergency export beside the store holds the game. tools/hardening/full_disk does both.
TEST(FullDisk, SavingResumesWhenRoomReturnsAndAQuitOnAFullDiskLeavesAnEmergencyExport) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting the small filesystem the data directory lives on needs root";
    }
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 with sqlite3 is needed to drive the game on the full disk";
    }
    const testing::ToolRun run = testing::RunHardeningTool("full_disk", "--case both");
    if (run.exitCode == TOOL_SKIPPED) {
        GTEST_SKIP() << run.out;
    }
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("full disk: 2 of 2 cases passed"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pawtel
