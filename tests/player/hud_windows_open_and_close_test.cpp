#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

struct HudWindow {
    const char* open;      // the player's line that opens it from the bare HUD
    const char* window;    // the window's class name
    const char* close;     // its close button
    const char* data;      // a text the window fills from its model
    const char* expected;  // what that text says in a new game with its first room open
};

constexpr const char* SHOP_PRICE = "ShopWindow/Root/Scroll/groups/Boost/plane/ShopRow_1/BG/btnBuy/txtCount";

constexpr std::array<HudWindow, 13> HUD_WINDOWS{{
    {"tap MainWindow/Root/Top/btnSpin", "SpinWindow", "SpinWindow/Root/BG/btnClose",
     "SpinWindow/Root/BG/spinBg/item2/Text", "5"},
    {"tap MainWindow/Root/Bottom/btnShop", "ShopWindow", "ShopWindow/Root/btnClose", SHOP_PRICE, "10"},
    {"tap MainWindow/Root/Top/btnMultiple", "BoostWindow", "BoostWindow/Root/BG/btnClose",
     "BoostWindow/Root/BG/txtEmpty",
     "No boost is running and none is held. The shop and the wheel give boosts."},
    {"tap TopDataWindow/Root/up/BG/Coin/BtnAdd", "ShopWindow", "ShopWindow/Root/btnClose", SHOP_PRICE, "10"},
    {"tap TopDataWindow/Root/up/BG/Diamond/BtnAdd", "MissionWindow", "MissionWindow/Root/BG/btnClose",
     "MissionWindow/Root/BG/list/MissionItem_1/BG/txtDesc", "Open your first hotel"},
    {"tap MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "CEOWindow", "CEOWindow/Root/BG/btnClose",
     "CEOWindow/Root/BG/list/Content/CEOViewItem_1/BG/txtTitle", "Biscuit"},
    {"tap MainWindow/Root/Bottom/btnMisson", "MissionWindow", "MissionWindow/Root/BG/btnClose",
     "MissionWindow/Root/BG/list/MissionItem_1/BG/txtDesc", "Open your first hotel"},
    {"tap MainWindow/Root/Bottom/btnAchievement", "AchievementWindow", "AchievementWindow/Root/BG/btnClose",
     "AchievementWindow/Root/BG/list/Content/AchievementItem_1/BG/txtDesc", "Add 10 new furnishings"},
    {"tap MainWindow/Root/Bottom/btnUpgrade", "UpgradeWindow", "UpgradeWindow/Root/BG/btnClose",
     "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/txtName", "Comfy Beds"},
    {"tap MainWindow/Root/btnSetting", "SettingWindow", "SettingWindow/Root/BG/btnClose",
     "SettingWindow/Root/BG/Language/btnToggle/Text", "English"},
    {"key escape", "SettingWindow", "SettingWindow/Root/BG/btnClose",
     "SettingWindow/Root/BG/Music/btnToggle/Text", "On"},
    {"tap MainWindow/Root/btnStats", "StatsWindow", "StatsWindow/Root/BG/btnClose",
     "StatsWindow/Root/BG/Rows/FloorsOpened/Value", "1"},
    {"key s", "StatsWindow", "StatsWindow/Root/BG/btnClose", "StatsWindow/Root/BG/Rows/FloorsOpened/Value",
     "1"},
}};

// Opens the window, reads its data, closes it with its close button, proves the button gone with
// the window, then opens it again and closes it with Escape.
std::string OpenAndCloseBothWays(const HudWindow& row) {
    const std::string open = std::string(row.open) + "\nwait 0.5\n";
    return open + "state\ntext " + row.data + "\ntap " + row.close + "\nwait 0.5\nstate\ntap " + row.close +
           "\n" + open + "key escape\nwait 0.5\nstate\n";
}

class HudWindows : public testing::PlayerFixture {};

// Each window the HUD offers opens from its own button (or key), shows its model's data, and closes
// both by its close button and by Escape, back to the bare HUD each time.
TEST_P(HudWindows, EachOpensByItsButtonShowsItsDataAndClosesByButtonAndByEscape) {
    std::string script = testing::OPEN_FIRST_ROOM;
    for (const HudWindow& row : HUD_WINDOWS) {
        script += OpenAndCloseBothWays(row);
    }
    const testing::ScriptOutput printed = Play("player-hud-windows", script);
    ASSERT_EQ(printed.states.size(), 3 * HUD_WINDOWS.size());
    const std::vector<std::string> readings = testing::Readings(printed);
    ASSERT_EQ(readings.size(), 2 * HUD_WINDOWS.size()) << ::testing::PrintToString(readings);
    const Json bare = Json::array({"MainWindow", "TopDataWindow"});
    for (size_t i = 0; i < HUD_WINDOWS.size(); ++i) {
        const HudWindow& row = HUD_WINDOWS[i];
        SCOPED_TRACE(std::string(row.open) + " -> " + row.window);
        const Json opened = printed.states[3 * i]["windows"];
        EXPECT_EQ(opened, Json::array({"MainWindow", "TopDataWindow", row.window}));
        EXPECT_EQ(readings[2 * i], row.expected);
        EXPECT_EQ(printed.states[3 * i + 1]["windows"], bare) << "its close button closes it";
        EXPECT_EQ(readings[2 * i + 1], std::string("refused: ") + row.close + " is not active")
            << "the closed window is hidden, not only forgotten";
        EXPECT_EQ(printed.states[3 * i + 2]["windows"], bare) << "Escape closes it";
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, HudWindows, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
