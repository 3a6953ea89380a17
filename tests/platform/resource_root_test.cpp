/*
 * Builds small folder trees in a fresh test directory and checks which folder is taken as the
 * resource root. The search goes from data beside the binary to share/games/pawtel under the same
 * prefix and last to the source tree, and the first that holds resources wins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/resource_root.hpp"
#include "support/game_process.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Empty folders are enough: a root is told by the presence of refdata and ui, not by what is in
// them.
void MakeRoot(const fs::path& folder) {
    fs::create_directories(folder / "refdata");
    fs::create_directories(folder / "ui");
}

struct Layout {
    const char* name;
    std::vector<const char*> roots;  // folders under the test directory that hold resources
    const char* expected;            // the one found, or nullptr for none
};

class ResourceRootTest : public ::testing::TestWithParam<Layout> {};

// The binary always sits at <dir>/usr/games/pawtel; the source tree is <dir>/src/data.
TEST_P(ResourceRootTest, FindsTheFirstFolderThatHoldsTheTables) {
    const Layout& layout = GetParam();
    const fs::path dir = testing::FreshDirectory(std::string("resource-root-") + layout.name);
    // No binary is put here; Find is given its path and does not need the file.
    fs::create_directories(dir / "usr" / "games");
    for (const char* root : layout.roots) {
        MakeRoot(dir / root);
    }

    const std::optional<fs::path> found = ResourceRoot::Find(dir / "usr/games/pawtel", dir / "src/data");

    if (layout.expected == nullptr) {
        // The message is built only on a failure, when found has a value, so an empty optional is
        // not read.
        EXPECT_FALSE(found.has_value()) << found->string();
    } else {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, dir / layout.expected);
    }
}

// Each row after the first leaves out the place that won the row before, so the next place in the
// order has to win. The name also becomes the test's name and part of its directory, so keep it
// unique and to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ResourceRootTest,
    ::testing::Values(
        Layout{"build_tree", {"usr/games/data", "usr/share/games/pawtel", "src/data"}, "usr/games/data"},
        Layout{"installed", {"usr/share/games/pawtel", "src/data"}, "usr/share/games/pawtel"},
        Layout{"source_tree", {"src/data"}, "src/data"}, Layout{"nothing", {}, nullptr}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(ResourceRootHolds, AFolderWithoutTheTablesIsNoResourceRoot) {
    const fs::path dir = testing::FreshDirectory("resource-root-partial");
    fs::create_directories(dir / "refdata");
    EXPECT_FALSE(ResourceRoot::Holds(dir)) << "ui/ is missing";
    EXPECT_FALSE(ResourceRoot::Holds(dir / "absent"));
    fs::create_directories(dir / "ui");
    EXPECT_TRUE(ResourceRoot::Holds(dir));
}

}  // namespace
}  // namespace pawtel
