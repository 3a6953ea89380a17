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

    player.FinishCleanly();
}

// The amount toggle cycles x1, x10 and MAX; the upgrade button shows the levels and their total
// before the tap, and the tap buys exactly those for exactly that (level L costs 120 x 1.15^(L-1)
// here, to the whole cash).
// MAX follows the cash and shows one level greyed when the cash pays none; the choice stays when
// the window opens again.
TEST_P(RoomWindow, TenLevelsOrAllTheCashPaysAreBoughtInOneTapForTheTotalShown) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-room-amounts"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    const auto level = [&player] {
        return testing::FindById(player.State()["floors"], 1)["level"].get<int>();
    };
    const auto shows = [&player](const std::string& amount, const std::string& label,
                                 const std::string& cost) {
        EXPECT_EQ(player.Do("text " + RoomControl("btn/btnAmount/Text")), amount);
        EXPECT_EQ(player.Do("text " + RoomControl("btn/btnUpgrade/Label")), label);
        EXPECT_EQ(player.Do("text " + RoomControl("btn/btnUpgrade/Text")), cost);
    };
    shows("\u00d71", "UPGRADE +1 LV", "120");
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnAmount")), "ok");
    shows("\u00d710", "UPGRADE +10 LV", "2.44K");
    EXPECT_EQ(player.Do("cheat gold 2437"), "ok");
    player.Do("frames 1");
    EXPECT_FALSE(player.Shown(RoomControl("btn/btnUpgradeGray")));
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnUpgrade")), "ok");
    EXPECT_EQ(level(), 11);
    EXPECT_DOUBLE_EQ(player.State()["gold"].get<double>(), 0.0) << "120 + 138 + 159 + ... + 422";

    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnAmount")), "ok");
    shows("MAX", "UPGRADE +1 LV", "485");
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnUpgradeGray"))) << "one level shown, the cash pays none";
    EXPECT_EQ(player.Do("cheat gold 1700"), "ok");
    player.Do("frames 1");
    shows("MAX", "UPGRADE +3 LV", "1.69K");
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnUpgrade")), "ok");
    EXPECT_EQ(level(), 14);
    EXPECT_DOUBLE_EQ(player.State()["gold"].get<double>(), 15.0)
        << "485 + 558 + 642 of 1700; the fourth costs 738";

    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("text " + RoomControl("btn/btnAmount/Text")), "MAX") << "kept while the game runs";
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnAmount")), "ok");
    EXPECT_EQ(player.Do("text " + RoomControl("btn/btnAmount/Text")), "\u00d71");

    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, RoomWindow, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
