/*
 * Runs the Python compaction tool on a scratch copy of the project's templates and compares the
 * trees the loader builds from the source and from the compacted files. The fixture copies and
 * compacts before each of its tests, so the source tree is only read. Tool and loader get the same
 * defaults file, because a value the tool drops comes back only through the loader's defaults. A
 * separate test compares raw JSON, where a dropped field is visible.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/scene_template.hpp"
#include "engine/scene/template_defaults.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Must stay above the two paths below: globals in one file are initialised in order of definition,
// and both are built from this one.
const fs::path DATA = PAWTEL_SOURCE_RESOURCES;
const fs::path DEFAULTS = DATA / "template_defaults.json";
const fs::path TOOL = DATA.parent_path() / "tools" / "compact_templates";

int RunTool(const fs::path& target) {
    const std::string command = "python3 " + TOOL.string() + " --defaults " + DEFAULTS.string() + " " +
                                target.string() + " > /dev/null 2>&1";
    // The tool's output is discarded, so a failure shows only here. On POSIX this is a wait
    // status, not the plain exit code; compare it with 0 only.
    return std::system(command.c_str());
}

std::vector<fs::path> TemplatesUnder(const fs::path& root) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() == ".json" && entry.path() != DEFAULTS) {
            // Relative paths let one list name the same file in the source tree and in the copy.
            found.push_back(fs::relative(entry.path(), root));
        }
    }
    return found;
}

// Where two trees first differ, as "path: what", or empty when they are the same.
std::string FirstDifference(const SceneTemplate::Node& a, const SceneTemplate::Node& b,
                            const std::string& path) {
    const std::string here = path + "/" + a.name;
    if (a.name != b.name || a.active != b.active || a.position != b.position || a.rotation != b.rotation ||
        a.scale != b.scale) {
        return here + ": name, active or transform";
    }
    // Sizes are compared before the loop because it indexes both lists with the same i; the
    // children below follow the same rule.
    if (a.components.size() != b.components.size()) {
        return here + ": number of components";
    }
    for (size_t i = 0; i < a.components.size(); ++i) {
        if (a.components[i].type != b.components[i].type ||
            a.components[i].fields != b.components[i].fields) {
            return here + ": " + a.components[i].type + " " + a.components[i].fields.dump() + " became " +
                   b.components[i].fields.dump();
        }
    }
    if (a.children.size() != b.children.size()) {
        return here + ": number of children";
    }
    for (size_t i = 0; i < a.children.size(); ++i) {
        // Depth first: the first difference found ends the search, and its path carries the names
        // of all its ancestors.
        if (std::string difference = FirstDifference(a.children[i], b.children[i], here);
            !difference.empty()) {
            return difference;
        }
    }
    return {};
}

class CompactTemplatesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const fs::path& relative : TemplatesUnder(DATA)) {
            WriteBytes(copy_ / relative, ReadBytes(DATA / relative));
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test compares files
        // that were not compacted.
        ASSERT_EQ(RunTool(copy_.Path()), 0);
    }
    TempDir copy_{"compact-templates"};
    TemplateDefaults defaults_ = TemplateDefaults::Parse(ReadBytes(DEFAULTS), "template_defaults");
};

TEST_F(CompactTemplatesTest, EveryTemplateReadsAsTheSameTreeOnceCompacted) {
    const std::vector<fs::path> templates = TemplatesUnder(DATA);
    // An empty or wrong directory would otherwise pass, since the loop would have nothing to
    // compare.
    ASSERT_GT(templates.size(), 20u);
    for (const fs::path& relative : templates) {
        const auto original = SceneTemplate::Parse(ReadBytes(DATA / relative), relative.string(), defaults_);
        const auto compacted =
            SceneTemplate::Parse(ReadBytes(copy_ / relative), relative.string(), defaults_);
        ASSERT_NE(original, nullptr) << relative;
        ASSERT_NE(compacted, nullptr) << relative;
        EXPECT_EQ(FirstDifference(original->Root(), compacted->Root(), relative.string()), "");
    }
}

TEST_F(CompactTemplatesTest, CompactingAgainChangesNoByte) {
    std::vector<std::string> before;
    for (const fs::path& relative : TemplatesUnder(copy_.Path())) {
        before.push_back(ReadBytes(copy_ / relative));
    }
    // SetUp has already compacted the copy, so this is the second run over the same files.
    ASSERT_EQ(RunTool(copy_.Path()), 0);
    size_t i = 0;
    for (const fs::path& relative : TemplatesUnder(copy_.Path())) {
        EXPECT_EQ(ReadBytes(copy_ / relative), before[i++]) << relative;
    }
}

// A value the loader would reject is not a default, even where it compares equal in a loose sense
// (1 for true), and a default belongs to its own component type alone.
TEST(CompactTemplates, DropsOnlyWhatEqualsItsOwnTypesDefault) {
    const TempDir dir("compact-template");
    WriteBytes(dir / "Win_Probe.json",
               R"({"name": "Probe", "active": true, "scale": [1, 1, 1], "components": [
        {"type": "RectTransform", "pivot": [0.5, 0.5], "sizeDelta": [10, 10]},
        {"type": "Button", "interactable": 1},
        {"type": "Image", "raycastTarget": false},
        {"type": "Text", "raycastTarget": false, "fontSize": 40.0}]})");
    ASSERT_EQ(RunTool(dir.Path()), 0);
    const nlohmann::json compacted = nlohmann::json::parse(ReadBytes(dir / "Win_Probe.json"));
    // active, scale and pivot equal their defaults and go. The number 1 is not the boolean true,
    // so interactable stays. The same raycastTarget false goes from Text but stays on Image, whose
    // default differs.
    EXPECT_EQ(compacted, nlohmann::json::parse(R"({"name": "Probe", "components": [
        {"type": "RectTransform", "sizeDelta": [10, 10]},
        {"type": "Button", "interactable": 1},
        {"type": "Image", "raycastTarget": false},
        {"type": "Text"}]})"));
}

}  // namespace
}  // namespace pawtel
