#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* SETTINGS = "SettingWindow/Root/BG/";
constexpr const char* SCALE = "SettingWindow/Root/BG/Scale/btnToggle";
constexpr const char* SHOP = "MainWindow/Root/Bottom/btnShop";

// A window size, the largest scale it shows whole and the HUD's controls that must stay on it.
struct WindowSize {
    const char* arguments;
    float width;
    float height;
    const char* largestShown;
};

constexpr WindowSize SIZES[] = {{"--window-size 540x960", 540.0f, 960.0f, "This window shows 100 %"},
                                {"--window-size 1280x720", 1280.0f, 720.0f, "This window shows 120 %"}};

constexpr const char* HUD_CONTROLS[] = {
    "TopDataWindow/Root/up/BG",
    "MainWindow/Root/Top/btnSpin",
    "MainWindow/Root/Top/btnMultiple",
    "MainWindow/Root/Top/btnNewFloor",
    "MainWindow/Root/Top/txtHotel",
    "MainWindow/Root/Top/LeftPanel/CEO",
    "MainWindow/Root/btnSetting",
    "MainWindow/Root/btnStats",
    "MainWindow/Root/Bottom/btnMisson",
    "MainWindow/Root/Bottom/btnAchievement",
    "MainWindow/Root/Bottom/btnCollect",
    "MainWindow/Root/Bottom/btnUpgrade",
    SHOP,
    "MainWindow/Root/Bottom/btnPre",
    "MainWindow/Root/Bottom/btnNext",
    "MainWindow/Root/Bottom/btnPortal",
};

// Every HUD control lies wholly inside the window, and so does the settings card while it is open.
void ExpectNothingCutOff(PlayerSession& player, const WindowSize& size,
                         const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const std::vector<float> rect = player.Where(path);
        ASSERT_EQ(rect.size(), 4u) << path;
        EXPECT_GE(rect[0], -0.5f) << path;
        EXPECT_GE(rect[1], -0.5f) << path;
        EXPECT_LE(rect[0] + rect[2], size.width + 0.5f) << path;
        EXPECT_LE(rect[1] + rect[3], size.height + 0.5f) << path;
    }
}

std::vector<std::string> HudAndSettings() {
    std::vector<std::string> paths(std::begin(HUD_CONTROLS), std::end(HUD_CONTROLS));
    paths.push_back("SettingWindow/Root/BG");
    return paths;
}

using InterfaceScale = testing::PlayerPathTest<std::tuple<Front, WindowSize>>;

// The settings' scale goes up a step a tap from 100 % to 150 % and round to 80 %, applied at once:
// the row says what the window shows when it is smaller than the choice, nothing is cut off at any
// step, the HUD's buttons are drawn at the scale shown and take clicks where they are drawn; the
// choice is kept for the next start.
TEST_P(InterfaceScale, EveryStepLaysTheInterfaceOutWholeAndClicksFollow) {
    const WindowSize& size = std::get<1>(GetParam());
    const std::string dir = testing::FreshDirectory("player-interface-scale");
    {
        PlayerSession player(std::get<0>(GetParam()), dir, size.arguments);
        testing::OpenTheFreeRoom(player);
        const std::vector<float> shopAtFull = player.Where(SHOP);
        ASSERT_EQ(shopAtFull.size(), 4u);
        EXPECT_EQ(player.Do("tap MainWindow/Root/btnSetting"), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.Do(std::string("text ") + SCALE + "/Text"), "100 %");
        const std::vector<std::string> steps = {"110 %", "120 %", "130 %", "140 %", "150 %", "80 %"};
        for (const std::string& step : steps) {
            SCOPED_TRACE(step);
            EXPECT_EQ(player.ClickAt(SCALE), "ok");
            player.Do("wait 0.5");
            EXPECT_EQ(player.Do(std::string("text ") + SCALE + "/Text"), step);
            ExpectNothingCutOff(player, size, HudAndSettings());
        }
        EXPECT_EQ(player.Do(std::string("text ") + SETTINGS + "Scale/Shown"), "");
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
        const std::vector<float> shopSmall = player.Where(SHOP);
        ASSERT_EQ(shopSmall.size(), 4u);
        EXPECT_NEAR(shopSmall[2], shopAtFull[2] * 0.8f, 1.0f) << "drawn at 80 %";
        EXPECT_EQ(player.ClickAt(SHOP), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.State()["windows"].back(), "ShopWindow")
            << "the click lands where the button is drawn";
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
        // Back up to the largest step, which this window may show smaller.
        EXPECT_EQ(player.Do("tap MainWindow/Root/btnSetting"), "ok");
        player.Do("wait 1");
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(player.ClickAt(SCALE), "ok");
            player.Do("wait 0.3");
        }
        EXPECT_EQ(player.Do(std::string("text ") + SCALE + "/Text"), "150 %");
        EXPECT_EQ(player.Do(std::string("text ") + SETTINGS + "Scale/Shown"), size.largestShown);
        player.FinishCleanly();
    }
    PlayerSession again(std::get<0>(GetParam()), dir, size.arguments);
    again.Do("wait 2");
    EXPECT_EQ(again.Do("tap MainWindow/Root/btnSetting"), "ok");
    again.Do("wait 1");
    EXPECT_EQ(again.Do(std::string("text ") + SCALE + "/Text"), "150 %") << "kept in the save";
    ExpectNothingCutOff(again, size, HudAndSettings());
    again.FinishCleanly();
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<Front, WindowSize>>& info) {
    const std::string size = std::get<1>(info.param).width < 1000.0f ? "Portrait" : "Landscape";
    return testing::FrontName(std::get<0>(info.param)) + size;
}

INSTANTIATE_TEST_SUITE_P(Fronts, InterfaceScale,
                         ::testing::Combine(::testing::Values(Front::Headless, Front::Window),
                                            ::testing::ValuesIn(SIZES)),
                         CaseName);

}  // namespace
}  // namespace pawtel
