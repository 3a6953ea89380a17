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

Json SceneFloor(PlayerSession& player, int id) {
    return testing::FindById(player.State()["scene"]["floors"], id);
}

// Waits until the room's floating earnings show, at most twenty seconds; what they showed, or null.
Json WaitForEarnings(PlayerSession& player, int id) {
    for (int quarter = 0; quarter < 80; ++quarter) {
        const Json earn = SceneFloor(player, id)["earn"];
        if (!earn.is_null()) {
            return earn;
        }
        player.Do("wait 0.25");
    }
    return nullptr;
}

using RoomSigns = testing::PlayerPathTest<>;

// An open room carries a sign with its level and income a second, rewritten when the room levels
// up and when the language changes; a locked room has none. Its dogs' payouts float up as one
// text for the whole room.
TEST_P(RoomSigns, AnOpenRoomShowsItsLevelAndIncomeAndOneEarningsText) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-room-signs"));
    testing::OpenTheFreeRoom(player);
    EXPECT_EQ(SceneFloor(player, 1)["label"], "Lv 1 · 13/s");
    EXPECT_TRUE(SceneFloor(player, 2)["label"].is_null()) << "the next room is still to build";
    const Json earn = WaitForEarnings(player, 1);
    ASSERT_TRUE(earn.is_string()) << "the room's dogs paid nothing in twenty seconds";
    EXPECT_EQ(earn.get<std::string>().front(), '+');

    EXPECT_EQ(player.Do("cheat gold 1000"), "ok");
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tap " + testing::RoomControl("btn/btnUpgrade")), "ok");
    player.Do("wait 0.5");
    EXPECT_EQ(player.Do("key escape"), "ok");
    player.Do("wait 1");
    const Json floor = testing::FindById(player.State()["floors"], 1);
    ASSERT_EQ(floor["level"], 2);
    EXPECT_EQ(SceneFloor(player, 1)["label"], "Lv 2 · 13/s");

    for (const char* tap : {"tap MainWindow/Root/btnSetting", "tap SettingWindow/Root/BG/Language/btnToggle",
                            "tap SettingWindow/Root/BG/btnClose"}) {
        EXPECT_EQ(player.Do(tap), "ok") << tap;
        player.Do("wait 0.5");
    }
    EXPECT_EQ(SceneFloor(player, 1)["label"], "等级 2 · 13/秒");
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, RoomSigns, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
