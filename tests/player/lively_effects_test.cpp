#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"

namespace pawtel {
namespace {

using testing::Front;
using testing::PlayerSession;

constexpr const char* MISSION_BAR = "MissionWindow/Root/BG/list/MissionItem_1/BG/bar";
constexpr const char* NEW_FLOOR = "MainWindow/Root/Top/btnNewFloor";
constexpr const char* RAYS = "SpinWindow/Root/BG/rays";

// What `drawn` gives: x, y, width, height, turn and opacity.
struct Drawn {
    float x = 0, y = 0, width = 0, height = 0, turn = 0, opacity = 0;
    float CentreX() const { return x + width / 2; }
};

Drawn DrawnOf(PlayerSession& player, const std::string& path) {
    Drawn d;
    std::istringstream(player.Do("drawn " + path)) >> d.x >> d.y >> d.width >> d.height >> d.turn >>
        d.opacity;
    return d;
}

std::string Centre(const std::vector<float>& rect) {
    return std::to_string(static_cast<int>(rect[0] + rect[2] / 2)) + " " +
           std::to_string(static_cast<int>(rect[1] + rect[3] / 2));
}

// A saved hotel with six rooms open and cash for the seventh, made by side doors.
std::string SixRoomsOpen(const std::string& name) {
    const std::string dir = testing::FreshDirectory(name);
    std::string script = "cheat gold 1e12\ncheat diamond 100000\nwait 1\n";
    for (int room = 1; room <= 6; ++room) {
        const std::string id = std::to_string(room);
        script +=
            "unlock " + id + "\nwait 0.5\nfinish " + id + " diamond\nwait 0.5\nunlock " + id + "\nwait 0.5\n";
    }
    const testing::GameRun run = testing::RunHeadless("--ads instant --data-dir " + dir, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return dir;
}

using LivelyEffects = testing::PlayerPathTest<>;

// A button of the HUD and one of a window are drawn smaller while held, yet taken at their full
// size; let go, they come back to it and their tap does what it does.
TEST_P(LivelyEffects, HeldButtonsPressDownAndSpringBack) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-press"));
    testing::OpenTheFreeRoom(player);
    struct Case {
        const char* button;
        const char* opens;
    };
    const Case cases[] = {{"MainWindow/Root/Bottom/btnShop", "ShopWindow"},
                          {"ShopWindow/Root/btnClose", "TopDataWindow"}};
    for (const Case& c : cases) {
        const std::vector<float> rect = player.Where(c.button);
        ASSERT_EQ(rect.size(), 4u) << c.button;
        EXPECT_EQ(player.Do("press " + Centre(rect)), "ok");
        player.Do("frames 6");
        const Drawn held = DrawnOf(player, c.button);
        EXPECT_LT(held.width, rect[2] * 0.95f) << c.button;
        EXPECT_NEAR(held.CentreX(), rect[0] + rect[2] / 2, 1.0f) << "it gives about its centre";
        EXPECT_EQ(player.Do("release " + Centre(rect)), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.State()["windows"].back(), c.opens) << c.button;
    }
    const std::vector<float> shop = player.Where("MainWindow/Root/Bottom/btnShop");
    EXPECT_FLOAT_EQ(DrawnOf(player, "MainWindow/Root/Bottom/btnShop").width, shop[2]) << "back at rest";
    player.FinishCleanly();
}

// A mission done shows its completion text instead of its count, sliding in from the left each
// time its window opens, and resting over its bar.
TEST_P(LivelyEffects, ADoneMissionSlidesItsCompletionTextIn) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-slide"));
    testing::OpenTheFreeRoom(player);
    const std::string bar = MISSION_BAR;
    for (int opening = 1; opening <= 2; ++opening) {
        EXPECT_EQ(player.Do("tap MainWindow/Root/Bottom/btnMisson"), "ok");
        player.Do("frames 4");
        EXPECT_LT(DrawnOf(player, bar + "/txtDone").CentreX(), DrawnOf(player, bar).CentreX() - 20.0f)
            << "on its way in, opening " << opening;
        player.Do("wait 1");
        EXPECT_EQ(player.Do("text " + bar + "/txtDone"), "Complete!");
        EXPECT_FLOAT_EQ(DrawnOf(player, bar + "/txtDone").CentreX(), DrawnOf(player, bar).CentreX());
        EXPECT_EQ(DrawnOf(player, bar + "/txtProgress").opacity, 0.0f) << "the count gives way";
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
    }
    player.FinishCleanly();
}

// Away from the top floors with the next room affordable, the new-floor button carries a "NEW!"
// that fades in and out; the wheel's rays turn behind it.
TEST_P(LivelyEffects, TheNewFloorSignFlickersAndTheWheelsRaysTurn) {
    PlayerSession player(GetParam(), SixRoomsOpen("player-flicker"), "--ads instant");
    player.Do("wait 1");
    for (int drag = 0; drag < 2; ++drag) {
        EXPECT_EQ(player.Do("drag 270 800 270 200"), "ok");
        player.Do("wait 1");
    }
    const std::string sign = std::string(NEW_FLOOR) + "/sign";
    ASSERT_TRUE(player.Shown(NEW_FLOOR));
    EXPECT_EQ(player.Do("text " + sign), "NEW!");
    const float first = DrawnOf(player, sign).opacity;
    player.Do("wait 0.4");
    const float second = DrawnOf(player, sign).opacity;
    EXPECT_NE(first, second);
    EXPECT_GE(std::min(first, second), 0.0f);
    EXPECT_LE(std::max(first, second), 1.0f);

    EXPECT_EQ(player.Do("tap MainWindow/Root/Top/btnSpin"), "ok");
    player.Do("wait 0.5");
    const float turned = DrawnOf(player, RAYS).turn;
    player.Do("wait 0.5");
    EXPECT_NE(DrawnOf(player, RAYS).turn, turned);
    player.FinishCleanly();
}

// With "less motion" chosen in the settings, the "NEW!" sign stays lit, the wheel's rays stand
// still, a zoom step and the flight to a tapped room land at once, and the choice is there again
// after a restart.
TEST_P(LivelyEffects, LessMotionKeepsTheSignLitTheRaysStillAndTheCameraJumping) {
    const std::string dir = SixRoomsOpen("player-less-motion");
    {
        PlayerSession player(GetParam(), dir, "--ads instant");
        player.Do("wait 1");
        EXPECT_EQ(player.Do("tap MainWindow/Root/btnSetting"), "ok");
        player.Do("wait 0.5");
        EXPECT_EQ(player.Do("tap SettingWindow/Root/BG/Motion/btnToggle"), "ok");
        player.Do("frames 2");
        EXPECT_EQ(player.Do("text SettingWindow/Root/BG/Motion/btnToggle/Text"), "On");
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 0.5");
        ASSERT_EQ(player.State()["settings"]["reducedMotion"], true);

        const float before = player.State()["camera"]["size"];
        EXPECT_EQ(player.Do("wheel -1 270 500"), "ok");
        player.Do("frames 2");
        EXPECT_NEAR(player.State()["camera"]["size"].get<float>(), before * 1.15f, 0.01f) << "no easing";
        EXPECT_EQ(player.Do("tapfloor 1"), "ok");
        player.Do("frames 2");
        const nlohmann::json focused = player.State();
        EXPECT_EQ(focused["focus"], 1);
        EXPECT_FLOAT_EQ(focused["camera"]["size"].get<float>(), 10.0f) << "the room's zoom at once";
        player.Do("frames 3");
        EXPECT_EQ(player.State()["camera"], focused["camera"]) << "the rig is already there";
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
        player.FinishCleanly();
    }
    PlayerSession player(GetParam(), dir, "--ads instant");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["settings"]["reducedMotion"], true) << "kept in the save";
    for (int drag = 0; drag < 2; ++drag) {
        EXPECT_EQ(player.Do("drag 270 800 270 200"), "ok");
        player.Do("wait 1");
    }
    const std::string sign = std::string(NEW_FLOOR) + "/sign";
    ASSERT_TRUE(player.Shown(NEW_FLOOR));
    EXPECT_EQ(DrawnOf(player, sign).opacity, 1.0f);
    player.Do("wait 0.4");
    EXPECT_EQ(DrawnOf(player, sign).opacity, 1.0f);
    EXPECT_EQ(player.Do("tap MainWindow/Root/Top/btnSpin"), "ok");
    player.Do("wait 0.5");
    const float turned = DrawnOf(player, RAYS).turn;
    player.Do("wait 0.5");
    EXPECT_EQ(DrawnOf(player, RAYS).turn, turned);
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, LivelyEffects, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
