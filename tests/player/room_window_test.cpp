#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;
using testing::RoomControl;

using RoomWindow = testing::PlayerPathTest<>;

// The greyed cover over the upgrade button follows the cash while the window is open: a tap
// without the price changes nothing, and cash that reaches the price uncovers the button at
// once. The window closes by its cross, by a click outside it or by Escape, and each time the
// camera leaves the room.
TEST_P(RoomWindow, ItsUpgradeFollowsTheCashAndEveryCloseGivesTheCameraBack) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-room-window"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnUpgradeGray"))) << "no cash yet";
    EXPECT_EQ(player.Do("text " + RoomControl("btn/btnUpgradeGray/Text")), "120");
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnUpgrade")), "ok");
    EXPECT_EQ(testing::FindById(player.State()["floors"], 1)["level"], 1)
        << "nothing is bought without the price";
    EXPECT_EQ(player.Do("cheat gold 119"), "ok");
    player.Do("frames 1");
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnUpgradeGray")));
    EXPECT_EQ(player.Do("cheat gold 120"), "ok");
    player.Do("frames 1");
    EXPECT_FALSE(player.Shown(RoomControl("btn/btnUpgradeGray"))) << "the price is there";
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnUpgrade")), "ok");
    Json state = player.State();
    EXPECT_EQ(testing::FindById(state["floors"], 1)["level"], 2);
    EXPECT_DOUBLE_EQ(state["gold"].get<double>(), 0.0);
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnUpgradeGray"))) << "and spent";
    EXPECT_EQ(player.Do("pick 270 900"), "RoomUpgradeWindow/Root/bgfade/btnClose1") << "outside the panel";

    for (const char* close : {"tap RoomUpgradeWindow/Root/bgfade/BG/Close", "click 270 900", "key escape"}) {
        if (player.State()["windows"].back() != "RoomUpgradeWindow") {
            EXPECT_EQ(player.Do("tapfloor 1"), "ok");
            player.Do("wait 1");
        }
        state = player.State();
        EXPECT_EQ(state["windows"].back(), "RoomUpgradeWindow") << close;
        EXPECT_EQ(state["focus"], 1) << "the camera goes to the tapped room";
        EXPECT_EQ(player.Do(close), "ok");
        player.Do("wait 1");
        state = player.State();
        EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"})) << close;
        EXPECT_EQ(state["focus"], nullptr) << close;
    }

    const testing::GameRun run = player.Finish();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(testing::ErrorLines(run.err), std::vector<std::string>{}) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Fronts, RoomWindow, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
