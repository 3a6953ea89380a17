#include <gtest/gtest.h>

#include "hardening/hardening_tool.hpp"

namespace pawtel {
namespace {

// A seeded sample of starts with one table cut short: each reaches the main state with the
// invariants holding, or refuses with a message. tools/hardening/truncated_tables runs them all.
TEST(TruncatedTables, TheGameStartsOrRefusesWithAMessage) {
    if (!testing::HasPython()) {
        GTEST_SKIP() << "python3 is needed to drive the starts";
    }
    const testing::ToolRun run = testing::RunHardeningTool("truncated_tables", "--sample 32 --seed 5");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("failed 0"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace pawtel
