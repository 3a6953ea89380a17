#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/economy_fixture.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "scene/effects/scene_effects.hpp"
#include "shipped_interface_test.hpp"
#include "support/expected_errors.hpp"
#include "support/file_bytes.hpp"
#include "support/temp_dir.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/progression/progression_windows.hpp"
#include "ui_test_frames.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;

// Every window's code looks up its controls by path while it is built, and a path its template
// lacks is logged as "WINDOW: missing control PATH". Building each shipped window from its shipped
// template therefore checks every lookup against its template.
class WindowTemplatesTest : public ShippedInterfaceTest {
  protected:
    void InstallBeforeStart() override { RegisterProgressionWindows(); }

    std::vector<std::string> MissingControls() const {
        std::vector<std::string> missing;
        for (const RecordingLogSink::Entry& entry : log_.entries) {
            if (entry.line.find(": missing control ") != std::string::npos) {
                missing.push_back(entry.line);
            }
        }
        return missing;
    }
};

TEST_F(WindowTemplatesTest, EveryShippedWindowFindsEachControlItsCodeLooksUp) {
    std::vector<std::string> windows;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(fs::path(PAWTEL_SOURCE_RESOURCES) / "ui")) {
        const std::string file = entry.path().stem().string();
        if (entry.path().extension() == ".json" && file.starts_with("Win_")) {
            windows.push_back(file.substr(4));
        }
    }
    ASSERT_GT(windows.size(), 20u);
    for (const std::string& name : windows) {
        EXPECT_NE(WindowMgr::Instance().GetWindow(name), nullptr) << name;
    }
    EXPECT_EQ(MissingControls(), std::vector<std::string>());
}

// A control renamed in a template is named with its window and its path.
TEST_F(WindowTemplatesTest, AControlRenamedInItsTemplateIsNamedByWindowAndPath) {
    const testing::TempDir root("window-templates");
    std::string text = testing::ReadBytes(fs::path(PAWTEL_SOURCE_RESOURCES) / "ui" / "Win_RateWindow.json");
    const size_t at = text.find("\"btnLater\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "\"btnSoon\"");
    testing::WriteBytes(root / "ui" / "Win_RateWindow.json", text);
    testing::WriteBytes(root / "strings" / "en.txt",
                        testing::ReadBytes(fs::path(PAWTEL_SOURCE_RESOURCES) / "strings" / "en.txt"));
    LocalAssetMgr::SetRoot(root.Path());
    log_.entries.clear();

    // The keyboard's order names the control too, and says so.
    const testing::ExpectedErrors expected({"missing control", "the focus order names Root/BG/btnLater"});
    EXPECT_NE(WindowMgr::Instance().GetWindow("RateWindow"), nullptr);
    EXPECT_EQ(MissingControls(), std::vector<std::string>{"RateWindow: missing control Root/BG/btnLater"});
}

}  // namespace
}  // namespace pawtel
