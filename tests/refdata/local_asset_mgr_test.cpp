/*
 * Runs the asset loaders against a temporary resource folder and checks both outcomes. A missing
 * or malformed resource gives null and an error line naming the path asked for, while a present
 * one is found under the folder and extension that belong to its loader. The fixture resets the
 * singletons around each test and gathers log lines in a sink, whose error entries the tests
 * compare. The last test goes through the sprite cache, where a failed lookup is remembered too.
 */
#include "refdata/local_asset_mgr.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/singleton.hpp"
#include "engine/services/log.hpp"
#include "refdata/asset_mgr.hpp"
#include "temp_resource_root.hpp"

namespace pawtel {
namespace {

using ::testing::ElementsAre;

class LocalAssetMgrTest : public ::testing::Test {
  protected:
    void SetUp() override { SingletonRegistry::ResetForTest(); }
    void TearDown() override { SingletonRegistry::ResetForTest(); }

    // Keeps only the Error entries, in the order they were logged, so lines of other levels can't
    // upset an exact comparison.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        for (const RecordingLogSink::Entry& entry : sink_.entries) {
            if (entry.level == LogLevel::Error) {
                lines.push_back(entry.line);
            }
        }
        return lines;
    }

    static LocalAssetMgr& Assets() { return LocalAssetMgr::Instance(); }
    TempResourceRoot root_;
    RecordingLogSink sink_;
    // Holds a pointer to sink_, so it must be declared after it: members are destroyed in reverse
    // order, and the scope has to end while the sink still exists.
    ScopedLogSink scope_{&sink_};
};

TEST_F(LocalAssetMgrTest, MissingResourcesLogTheirLine) {
    struct Case {
        std::function<bool()> loadFound;
        std::string message;
    };
    const Case cases[] = {
        {[&] {
             // Load_RefData answers through a callback. A callback that never ran counts as found,
             // so the check in the loop also fails if the loader stays silent. The locals are read
             // straight after the call, so the callback has to run before Load_RefData returns.
             bool called = false;
             bool found = true;
             Assets().Load_RefData("floor", [&](const TextAsset* text) {
                 called = true;
                 found = text != nullptr;
             });
             return !called || found;
         },
         "Failed Load_RefData from refdata/floor"},
        {[&] { return Assets().Load_UI("MainWindow") != nullptr; }, "Failed UIPrb_Local from MainWindow"},
        {[&] { return Assets().Load_Prefab("Factory/Map1") != nullptr; },
         "Failed Load_UIPrefab from Prefab/Factory/Map1"},
        {[&] { return Assets().Load_UIPrefab("WindowMask") != nullptr; },
         "Failed Load_UIPrefab from WindowMask"},
        {[&] { return Assets().Load_UISprite("Common", "coin") != nullptr; },
         "Load_UISprite: sprite = Atlas/Common/coin, failed!"},
        {[&] { return Assets().Load_Music("click") != nullptr; }, "Failed Load_Music from click"},
        {[&] { return Assets().Load_Asset<Sprite>("Atlas/Icons", "ceo") != nullptr; },
         "Failed Load_Asset from Atlas/Icons/ceo"},
    };
    for (const Case& c : cases) {
        sink_.Clear();
        EXPECT_FALSE(c.loadFound()) << c.message;
        // The sink was cleared for this case, so exactly one error line with exactly this text is
        // allowed.
        EXPECT_THAT(Errors(), ElementsAre(c.message));
    }
}

TEST_F(LocalAssetMgrTest, ResourcesAreFoundByTheirPath) {
    root_.Write("refdata/floor.txt", "floors\nFloorID\n1\n");
    // Each loader adds its own prefix and extension: MainWindow becomes ui/Win_MainWindow.json,
    // WindowMask becomes ui/Prefab/WindowMask.json, and Env becomes Prefab/Env.json.
    root_.Write("ui/Win_MainWindow.json", R"({"name": "MainWindow"})");
    root_.Write("ui/Prefab/WindowMask.json", R"({"name": "WindowMask"})");
    root_.Write("Prefab/Env.json", R"({"name": "Env"})");
    root_.Write("Atlas/Common/coin.svg", "<svg/>");
    root_.Write("Sound/click.wav", "RIFF");

    std::string text;
    std::string name;
    Assets().Load_RefData("floor", [&](const TextAsset* asset) {
        // A fatal assertion leaves only the lambda. The test goes on with name and text still
        // empty, so the comparisons below fail as well.
        ASSERT_NE(asset, nullptr);
        name = asset->name;
        text = asset->text;
    });
    EXPECT_EQ(name, "floor");
    EXPECT_EQ(text, "floors\nFloorID\n1\n");
    EXPECT_EQ(Assets().Load_UI("MainWindow")->Root().name, "MainWindow");
    EXPECT_EQ(Assets().Load_UIPrefab("WindowMask")->Root().name, "WindowMask");
    EXPECT_EQ(Assets().Load_Prefab("Env")->TemplateName(), "Prefab/Env");
    EXPECT_EQ(Assets().Load_UISprite("Common", "coin")->svgPath, root_.Path() / "Atlas/Common/coin.svg");
    EXPECT_EQ(Assets().Load_Music("click")->filePath, root_.Path() / "Sound/click.wav");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LocalAssetMgrTest, MalformedTemplateYieldsNone) {
    root_.Write("Prefab/Broken.json", R"({"name": "Broken", "children": [)");
    EXPECT_EQ(Assets().Load_Prefab("Broken"), nullptr);
    // The unclosed JSON is reported twice: first by the template parser, then by the loader that
    // got no template. Only the start of the first line is compared, as the parser's own wording
    // follows it.
    ASSERT_EQ(Errors().size(), 2u);
    EXPECT_THAT(Errors()[0], ::testing::StartsWith("SceneTemplate Prefab/Broken is malformed: "));
    EXPECT_EQ(Errors()[1], "Failed Load_UIPrefab from Prefab/Broken");
}

TEST_F(LocalAssetMgrTest, SpritesAreCachedByNameAlsoWhenMissing) {
    root_.Write("Atlas/Icons/boost.svg", "<svg/>");
    const std::shared_ptr<const Sprite> boost = AssetMgr::Instance().GetSprite("Atlas/Icons", "boost");
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->name, "boost");
    EXPECT_EQ(AssetMgr::Instance().GetSprite("Atlas/Icons", "boost"), boost);

    EXPECT_EQ(AssetMgr::Instance().GetSprite("Atlas/Icons", "gone"), nullptr);
    // The file exists from here on, so a null from the next lookup can come only from the
    // remembered miss.
    root_.Write("Atlas/Icons/gone.svg", "<svg/>");
    EXPECT_EQ(AssetMgr::Instance().GetSprite("Atlas/Icons", "gone"), nullptr)
        << "the failed load is remembered";
    // One line for two lookups of the missing sprite: the second didn't try to load again.
    EXPECT_THAT(Errors(), ElementsAre("Failed Load_Asset from Atlas/Icons/gone"));
}

}  // namespace
}  // namespace pawtel
