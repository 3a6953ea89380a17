#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "player/player_fixture.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::PlayerSession;

using StarterPointers = testing::PlayerPathTest<>;

constexpr const char* ARROW = "MainWindow/Root/Guide/Pointer/Arrow";
constexpr const char* CAPTION = "MainWindow/Root/Guide/Pointer/Caption";
constexpr const char* GOAL = "MainWindow/Root/Guide/Goal";
constexpr const char* COLLECT = "MainWindow/Root/Bottom/btnCollect";
// Where the arrow's tip is in its picture (160 by 160): down and right of the middle.
constexpr float TIP_SHARE = 130.0f / 160.0f;

// What a click at the arrow's tip would reach: the arrow itself takes no clicks.
std::string UnderTheTip(PlayerSession& player) {
    const std::vector<float> arrow = player.Where(ARROW);
    if (arrow.size() != 4) {
        return "no arrow";
    }
    return player.Do("pick " + std::to_string(arrow[0] + TIP_SHARE * arrow[2]) + " " +
                     std::to_string(arrow[1] + TIP_SHARE * arrow[3]));
}

double OfficeCoin(PlayerSession& player) {
    return player.State()["factories"][0]["coin"].get<double>();
}

// Plays on until the porter has brought coin to the office, half a minute at most.
bool WaitForOfficeCoin(PlayerSession& player) {
    for (int second = 0; second < 30 && OfficeCoin(player) <= 0.0; ++second) {
        player.Do("wait 1");
    }
    return OfficeCoin(player) > 0.0;
}

// A new game points once at the collect button, when the first coin reaches the office, and
// once at the first room, when the cash first pays its upgrade; each goes when the player does
// what it shows and never comes back, not after a restart either. With nothing left to tap, the
// next goal is the next room's price.
TEST_P(StarterPointers, EachPointsOnceAtWhatToTapNextAndTheNextGoalFollows) {
    const std::string dir = testing::FreshDirectory("player-starter-pointers");
    {
        PlayerSession player(GetParam(), dir);
        testing::OpenTheFreeRoom(player);
        EXPECT_FALSE(player.Shown(ARROW)) << "no coin in the office yet";
        ASSERT_TRUE(WaitForOfficeCoin(player));
        EXPECT_EQ(player.State()["hud"]["pointer"], "collect");
        EXPECT_TRUE(player.Shown(ARROW));
        EXPECT_EQ(player.Do(std::string("text ") + CAPTION), "Collect your earnings");
        EXPECT_EQ(UnderTheTip(player), COLLECT) << "the tip is on the button, and a click there collects";
        EXPECT_FALSE(player.Shown(GOAL)) << "no goal line beside a pointer";

        EXPECT_EQ(player.Do(std::string("tap ") + COLLECT), "ok");
        player.Do("frames 2");
        EXPECT_FALSE(player.Shown(ARROW)) << "gone after the collect";
        ASSERT_TRUE(WaitForOfficeCoin(player));
        EXPECT_EQ(player.State()["hud"]["pointer"], "none") << "and it does not come back";
        player.FinishCleanly();
    }
    {
        PlayerSession player(GetParam(), dir);
        player.Do("wait 2");
        ASSERT_TRUE(WaitForOfficeCoin(player));
        EXPECT_FALSE(player.Shown(ARROW)) << "nor after a restart";
        EXPECT_EQ(player.State()["hud"]["pointer"], "none");
        // Collecting until the cash pays the first room's next level.
        for (int collect = 0; collect < 5 && player.State()["gold"].get<double>() < 120.0; ++collect) {
            ASSERT_TRUE(WaitForOfficeCoin(player));
            EXPECT_EQ(player.Do(std::string("tap ") + COLLECT), "ok");
            player.Do("frames 2");
        }
        ASSERT_GE(player.State()["gold"].get<double>(), 120.0);
        EXPECT_EQ(player.State()["hud"]["pointer"], "room");
        EXPECT_EQ(player.Do(std::string("text ") + CAPTION), "Tap the room to upgrade it");
        EXPECT_EQ(UnderTheTip(player), "floor 1");

        EXPECT_EQ(player.Do("tapfloor 1"), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.State()["windows"].back(), "RoomUpgradeWindow");
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.State()["hud"]["pointer"], "none") << "gone once the room is open";
        player.FinishCleanly();
    }
    {
        PlayerSession player(GetParam(), dir);
        player.Do("wait 2");
        EXPECT_EQ(testing::FindById(player.State()["floors"], 1)["level"], 1);
        EXPECT_FALSE(player.Shown(ARROW)) << "the room pointer does not return after a restart";
        EXPECT_FALSE(player.Shown(GOAL)) << "the room's upgrade and the first mission wait";
        EXPECT_EQ(player.Do("tapfloor 1"), "ok");
        player.Do("wait 1");
        EXPECT_EQ(player.Do("tap " + testing::RoomControl("btn/btnUpgrade")), "ok");
        EXPECT_EQ(player.Do("key escape"), "ok");
        player.Do("wait 1");
        for (const std::string line : {"tap MainWindow/Root/Bottom/btnMisson", "wait 0.5",
                                       "tap MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim", "wait 1.5",
                                       "tap MissionWindow/Root/BG/btnClose", "wait 0.5"}) {
            EXPECT_EQ(player.Do(line), line.starts_with("tap") ? "ok" : "") << line;
        }
        EXPECT_TRUE(player.Shown(GOAL)) << "nothing left to tap";
        EXPECT_EQ(player.Do(std::string("text ") + GOAL + "/Text"),
                  "Next goal: open floor 2 in hotel 1 for 1.6K");
        EXPECT_FALSE(player.Shown(ARROW));
        player.FinishCleanly();
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, StarterPointers,
                         ::testing::Values(testing::Front::Headless, testing::Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
