#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/focus_device.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;

const Json HUD_ONLY = Json::array({"MainWindow", "TopDataWindow"});
constexpr const char* CLOSE_HINT = "SettingWindow/Root/BG/btnClose/padHint";
constexpr const char* COIN_PLUS = "TopDataWindow/Root/up/BG/Coin/BtnAdd";
constexpr const char* DIAMOND_PLUS = "TopDataWindow/Root/up/BG/Diamond/BtnAdd";
const Json SETTINGS_OPEN = Json::array({"MainWindow", "TopDataWindow", "SettingWindow"});

using GamepadPlay = testing::PlayerPathTest<>;

// A controller plugged in mid-run: Start opens the settings and closes them, B closes them too,
// the shoulders go to the next hotel and back, the triggers zoom and the right stick pans; the
// device used last is the controller until the mouse is used again, and while it is, the close
// of the window on top shows the B button's glyph.
TEST_P(GamepadPlay, StartBShouldersTriggersAndTheRightStickPlayTheHotel) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-gamepad"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("pad connect"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.State()["pad"]["connected"], 1);

    struct Step {
        const char* input;
        Json windows;
        int factory;
    };
    const Step steps[] = {
        {"pad start", SETTINGS_OPEN, 1},
        {"pad start", HUD_ONLY, 1},
        {"pad start", SETTINGS_OPEN, 1},
        {"pad b", HUD_ONLY, 1},
        {"pad rightshoulder", HUD_ONLY, 2},
        {"pad leftshoulder", HUD_ONLY, 1},
        {"pad x", HUD_ONLY, 1},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(player.Do(step.input), "ok") << step.input;
        player.Do("wait 1");
        const Json state = player.State();
        EXPECT_EQ(state["windows"], step.windows) << step.input;
        EXPECT_EQ(state["factory"], step.factory) << step.input;
    }
    EXPECT_EQ(player.State()["pad"]["lastDevice"], "pad");
    EXPECT_EQ(player.Do("pad start"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do(std::string("image ") + CLOSE_HINT), "ui/pad_b shown 1") << "B closes it";
    EXPECT_EQ(player.Do("pad b"), "ok");
    player.Do("wait 1");

    const Json before = player.State()["camera"];
    EXPECT_EQ(player.Do("padaxis righttrigger 1"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("padaxis righttrigger 0"), "ok");
    player.Do("wait 1");
    const Json zoomed = player.State()["camera"];
    EXPECT_LT(zoomed["size"].get<double>(), before["size"].get<double>()) << "the right trigger zooms in";
    EXPECT_EQ(player.Do("padaxis lefttrigger 1"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("padaxis lefttrigger 0"), "ok");
    player.Do("wait 1");
    EXPECT_NEAR(player.State()["camera"]["size"].get<double>(), before["size"].get<double>(), 1e-3)
        << "and the left one back out";

    EXPECT_EQ(player.Do("padaxis righty -1"), "ok");
    player.Do("wait 0.5");
    EXPECT_EQ(player.Do("padaxis righty 0"), "ok");
    player.Do("wait 1");
    EXPECT_GT(player.State()["camera"]["y"].get<double>(), before["y"].get<double>() + 1.0)
        << "the stick pushed up shows the floors above";

    EXPECT_EQ(player.Do("tap MainWindow/Root/btnSetting"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["pad"]["lastDevice"], "pointer");
    EXPECT_EQ(player.Do(std::string("image ") + CLOSE_HINT), "ui/pad_b hidden 1") << "no glyph for the mouse";
    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");
    player.FinishCleanly();
}

// Pulled out while the settings are open and the right stick is held, the controller leaves the
// window open and the view still; plugged in again, it closes the window as before.
TEST_P(GamepadPlay, AControllerPulledOutAndPluggedInAgainLeavesThePlayWhereItWas) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-gamepad-plug"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("pad connect"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("pad start"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("padaxis rightx 1"), "ok");
    EXPECT_EQ(player.Do("pad disconnect"), "ok");
    player.Do("frames 2");
    const Json unplugged = player.State();
    EXPECT_EQ(unplugged["pad"]["connected"], 0);
    EXPECT_EQ(unplugged["windows"], SETTINGS_OPEN);
    player.Do("wait 1");
    EXPECT_EQ(player.State()["camera"], unplugged["camera"]) << "nothing held goes on panning";
    EXPECT_EQ(player.Do("pad b"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"], SETTINGS_OPEN) << "an unplugged controller sends nothing";

    EXPECT_EQ(player.Do("pad connect"), "ok");
    player.Do("frames 2");
    EXPECT_EQ(player.Do("pad b"), "ok");
    player.Do("wait 1");
    const Json again = player.State();
    EXPECT_EQ(again["pad"]["connected"], 1);
    EXPECT_EQ(again["windows"], HUD_ONLY);
    EXPECT_EQ(player.Do("pad disconnect"), "ok");
    EXPECT_EQ(player.Do("pad disconnect"), "ok") << "a second pull is harmless";
    player.Do("frames 2");
    EXPECT_EQ(player.State()["pad"]["connected"], 0);
    player.FinishCleanly();
}

// While the controller is the device used last, the ring carries the A button's glyph, on a HUD
// button, a room and a window's control alike; after the keys the ring alone marks the focus, and
// a mouse press hides both.
TEST_P(GamepadPlay, TheFocusCarriesTheAGlyphWhileTheControllerWasUsedLast) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-gamepad-glyph"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("pad connect"), "ok");
    player.Do("frames 2");
    struct Step {
        const char* input;
        const char* at;
        bool ring;
        Json glyph;
    };
    const Json none = nullptr;
    const Step steps[] = {
        {"pad dpright", COIN_PLUS, true, "ui/pad_a"},
        {"key tab", DIAMOND_PLUS, true, none},
        {"pad dpleft", COIN_PLUS, true, "ui/pad_a"},
        {"pad dpleft", testing::COLLECT, true, "ui/pad_a"},
        {"pad dpup", "floor 0", true, "ui/pad_a"},
        {"key down", testing::COLLECT, true, none},
        {"pad start", "SettingWindow/Root/BG/Music/btnToggle", true, "ui/pad_a"},
        {"tap SettingWindow/Root/BG/btnClose", testing::COLLECT, false, none},
        {"pad dpup", "floor 0", true, "ui/pad_a"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(player.Do(step.input), "ok") << step.input;
        player.Do("wait 0.6");
        const Json focus = player.State()["keyFocus"];
        EXPECT_EQ(focus["at"], step.at) << step.input;
        EXPECT_EQ(focus["glyph"], step.glyph) << step.input;
        EXPECT_EQ(focus["ring"], step.ring) << step.input;
    }
    player.FinishCleanly();
}

// A new player's first half hour with a controller alone, its events only: the D-pad walks the
// rooms and the HUD, A presses, B closes; the milestones are the mouse run's.
TEST_P(GamepadPlay, AControllerOnlyFirstHalfHourReachesTheMouseRunsMilestones) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-gamepad-half-hour"));
    testing::PlayAFirstHalfHour(player, testing::CONTROLLER);
    EXPECT_EQ(player.State()["pad"]["lastDevice"], "pad");
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, GamepadPlay, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
