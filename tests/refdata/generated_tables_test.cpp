// The reference tables are generated from the balance formulas in tools/gen_refdata.py. Its check
// mode proves the files on disk are exactly what it writes, that every column, key and enum cell
// is valid, that no room, research or reward can reach 1e300, and that the pacing stays on target.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {

std::filesystem::path SourceDir() {
    return std::filesystem::path(PAWTEL_SOURCE_RESOURCES).parent_path();
}

}  // namespace

TEST(GeneratedTables, MatchTheGeneratorAndPassItsChecks) {
    const std::filesystem::path script = SourceDir() / "tools" / "gen_refdata.py";
    ASSERT_TRUE(std::filesystem::exists(script)) << script;
    const std::string command = "python3 \"" + script.string() + "\" --check";
    const int status = std::system(command.c_str());
    ASSERT_NE(status, -1) << "could not start: " << command;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << " failed; its message is above";
}
