/*
 * Takes the first room through a whole prestige in one live session: level 1 to 25, a look at the
 * reset window that is closed again, then the reset paid for by an advertisement. Unlike a
 * prepared script, each command is sent on its own through PlayerSession and its answer checked at
 * once, so the test can react to a window that opens on the way. Each stage starts from what the
 * one before it left behind, and values read early, such as the first level's income, are compared
 * much later.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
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

constexpr const char* PRESTIGE = "ResetFloorWindow/Root/BG/";

// The level bar's stars at the levels where their count changes, and the top level.
const std::map<int, int> STARS_AT_LEVEL{{4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}, {24, 4}, {25, 5}};

std::string Prestige(const std::string& control) {
    return std::string(PRESTIGE) + control;
}

// Counts the lit stars wherever they stand, so it would not notice a gap in the row. The room's
// window has to be open, since the stars are its controls.
int StarsShown(PlayerSession& player) {
    int shown = 0;
    for (int star = 1; star <= 5; ++star) {
        shown +=
            player.Shown(RoomControl("productLineUI/stars/star" + std::to_string(star) + "/star")) ? 1 : 0;
    }
    return shown;
}

// Returns a copy, because the snapshot it is taken from is local and ends with the call. Every
// call asks for a new state.
Json FirstFloor(PlayerSession& player) {
    Json state = player.State();
    return testing::FindById(state["floors"], 1);
}

using RoomPrestige = testing::PlayerPathTest<>;

// The free room is levelled to the top in its window, one tap a level, with its stars following
// the level; at the top its window offers the reset, whose window tells what the prestige gives
// and asks for an advertisement; watched to its end, the room is back at level 1 with its first
// prestige medal and earns twice what level 1 earned before.
TEST_P(RoomPrestige, TheTopLevelRoomIsPrestigedThroughItsWindowAndAnAdvertisement) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-room-prestige"));
    testing::OpenTheFreeRoom(player);
    const double firstLevelIncome = FirstFloor(player)["income"];
    // The sum is exact, so the last tap empties the cash; a single level charged too high would
    // leave a later tap unpaid and fail its level check.
    EXPECT_EQ(player.Do("cheat gold 22099"), "ok") << "what the 24 levels cost: 120 + 138 + ... + 2987";
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("text " + RoomControl("productLineUI/income/Text")), "13/s");

    for (int level = 2; level <= 25; ++level) {
        // Price and cash are read before the tap, because afterwards the floor already shows the
        // next level's price.
        const Json before = FirstFloor(player);
        const double goldBefore = player.State()["gold"];
        EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnUpgrade")), "ok") << "to level " << level;
        Json state = player.State();
        if (state["windows"].back() == "RateWindow") {
            // The rating prompt asks once on the way; the player answers later.
            player.Do("wait 1");
            EXPECT_EQ(player.Do("tap RateWindow/Root/BG/btnLater"), "ok");
            // The earlier snapshot still names the prompt as the top window, so the checks below
            // need a new one.
            state = player.State();
        }
        EXPECT_EQ(state["windows"].back(), "RoomUpgradeWindow");
        EXPECT_EQ(testing::FindById(state["floors"], 1)["level"], level);
        EXPECT_DOUBLE_EQ(state["gold"].get<double>(), goldBefore - before["upgradeCost"].get<double>());
        EXPECT_EQ(player.Do("text " + RoomControl("productLineUI/level")), "Lv " + std::to_string(level));
        // Only the levels in the table are checked. They come in pairs around each change, such as
        // 4 with one star and 5 with two, so a star lit a level early or late is caught.
        if (const auto stars = STARS_AT_LEVEL.find(level); stars != STARS_AT_LEVEL.end()) {
            EXPECT_EQ(StarsShown(player), stars->second) << "at level " << level;
        }
    }

    // The text can be read although the button itself is hidden, as the check on btnUpgrade below
    // shows.
    EXPECT_EQ(player.Do("text " + RoomControl("btn/btnUpgrade/Text")), "Max");
    EXPECT_EQ(player.Do("image " + RoomControl("productLineUI/fillBg/fill")), "ui/bar_fill_gold shown 1");
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnMax")));
    EXPECT_TRUE(player.Shown(RoomControl("btn/btnReset")));
    EXPECT_FALSE(player.Shown(RoomControl("btn/btnUpgrade"))) << "the reset takes the upgrade button's place";

    // The reset opens the prestige window in the room window's place; closing it changes nothing.
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnReset")), "ok");
    player.Do("wait 1");
    Json state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow", "ResetFloorWindow"}));
    EXPECT_EQ(state["focus"], 1) << "the camera stays on the room";
    EXPECT_EQ(player.Do("text " + Prestige("txtCurStage")), "Stage 0 - Max");
    EXPECT_EQ(player.Do("text " + Prestige("BG/txtNextStage")), "Stage 1");
    EXPECT_EQ(player.Do("text " + Prestige("BG/txtProfit")), "Profit +100%");
    EXPECT_EQ(player.Do("image " + Prestige("BG/imgIcon")), "UI/ranking1 shown 1");
    EXPECT_EQ(player.Do("tap " + Prestige("btnClose")), "ok");
    player.Do("wait 1");
    state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "the room window stays closed";
    EXPECT_EQ(state["focus"], nullptr) << "the camera is the player's again";
    // A larger size means a wider view; that the wheel changes it shows that the player steers the
    // camera again.
    const double zoom = state["camera"]["size"];
    EXPECT_EQ(player.Do("wheel -1 270 480"), "ok");
    player.Do("wait 1");
    EXPECT_GT(player.State()["camera"]["size"].get<double>(), zoom) << "the wheel zooms out";
    EXPECT_EQ(testing::FindById(state["floors"], 1)["level"], 25);
    EXPECT_EQ(testing::FindById(state["floors"], 1)["prestige"], 0);

    // Again, and this time the advertisement is watched: its card counts down before it can close.
    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tap " + RoomControl("btn/btnReset")), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("tap " + Prestige("Buttons/btnAD")), "ok");
    player.Do("wait 1");
    state = player.State();
    EXPECT_EQ(state["windows"].back(), "AdCardWindow");
    EXPECT_EQ(state["ads"]["pending"], "Prestige");
    EXPECT_EQ(player.Do(std::string("text ") + testing::AD_COUNTDOWN), "4");
    EXPECT_EQ(player.Do("text AdCardWindow/Root/card/txtTitle"), "Rewarded advertisement");
    EXPECT_FALSE(player.Shown(testing::AD_CLOSE)) << "no close before the countdown ends";
    EXPECT_EQ(testing::FindById(state["floors"], 1)["prestige"], 0) << "nothing is given before the end";
    // One second has already passed with 4 on the card, so four more bring the countdown to its
    // end.
    player.Do("wait 4");
    EXPECT_FALSE(player.Shown(testing::AD_COUNTDOWN));
    EXPECT_EQ(player.Do(std::string("tap ") + testing::AD_CLOSE), "ok");
    player.Do("wait 1");

    state = player.State();
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(state["focus"], nullptr);
    // May refer into the snapshot, so state must not be assigned again while prestiged is in use.
    const Json& prestiged = testing::FindById(state["floors"], 1);
    EXPECT_EQ(prestiged["level"], 1);
    EXPECT_EQ(prestiged["prestige"], 1);
    EXPECT_EQ(prestiged["dogs"], 1);
    EXPECT_DOUBLE_EQ(prestiged["income"].get<double>(), 2.0 * firstLevelIncome)
        << "prestige 1 doubles the income";
    // Twice the 120 of level 1 before. Income and price double together, so a level takes as long
    // to earn as it did.
    EXPECT_DOUBLE_EQ(prestiged["upgradeCost"].get<double>(), 240.0) << "and the price of a level";

    EXPECT_EQ(player.Do("tapfloor 1"), "ok");
    player.Do("wait 1");
    EXPECT_EQ(player.Do("text " + RoomControl("productLineUI/level")), "Lv 1");
    EXPECT_EQ(player.Do("image " + RoomControl("productLineUI/level/IconMedal")), "UI/ranking1 shown 1");
    // The labels are rounded: an income of 12.6 would show as 13 and its double, 25.2, as 25, so
    // this agrees with the exact doubling checked above.
    EXPECT_EQ(player.Do("text " + RoomControl("productLineUI/income/Text")), "25/s");
    EXPECT_EQ(player.Do("text " + RoomControl("btn/btnUpgrade/Text")), "240");
    // A room has one star from level 1 on; the second comes at level 5.
    EXPECT_EQ(StarsShown(player), 1);

    player.FinishCleanly();
}

// The lambda supplies the test name's suffix, which googletest requires to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Fronts, RoomPrestige, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
