#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;
using testing::PlayerSession;

constexpr const char* COLLECT = "MainWindow/Root/Bottom/btnCollect";
constexpr const char* RESEARCH = "MainWindow/Root/Bottom/btnUpgrade";
constexpr const char* MISSIONS = "MainWindow/Root/Bottom/btnMisson";
constexpr const char* BUILD = "MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade";
constexpr const char* FIRST_RESEARCH = "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/btnUpgrade";
// More Tab presses than any window has stops.
constexpr int LONGEST_ORDER = 60;

// Where the ring is, as the player sees it: a control's path or "floor N".
std::string At(PlayerSession& player) {
    const Json focus = player.State()["keyFocus"]["at"];
    return focus.is_string() ? focus.get<std::string>() : std::string();
}

void Key(PlayerSession& player, const std::string& name) {
    EXPECT_EQ(player.Do("key " + name), "ok") << name << " at " << At(player);
}

// Tab until the ring is on the control, as a player watching the ring would.
bool TabTo(PlayerSession& player, const std::string& path) {
    for (int presses = 0; presses < LONGEST_ORDER && At(player) != path; ++presses) {
        Key(player, "tab");
    }
    return At(player) == path;
}

// Up or down the hotel's room column until the ring is on this stop.
bool WalkRoomsTo(PlayerSession& player, const std::string& stop, const char* direction) {
    for (int presses = 0; presses < LONGEST_ORDER && At(player) != stop; ++presses) {
        if (player.Do(std::string("key ") + direction) != "ok") {
            break;
        }
    }
    return At(player) == stop;
}

// Tab to the hotel's room column (one stop of the HUD), then up or down it to this stop.
bool GoToRoomStop(PlayerSession& player, const std::string& stop, const char* direction) {
    const auto onColumn = [](const std::string& at) {
        return at == COLLECT || at.starts_with("floor ") || at.starts_with("MainWindow/Root/FloorPanel/");
    };
    for (int presses = 0; presses < LONGEST_ORDER && !onColumn(At(player)); ++presses) {
        Key(player, "tab");
    }
    return WalkRoomsTo(player, stop, direction);
}

using KeyboardFocus = testing::PlayerPathTest<>;

// Each window, opened as a player opens it, puts the ring on its first control; Tab walks its
// controls in their declared order and comes round to the first, Shift+Tab steps back, and
// Escape closes it with the ring back where it was.
TEST_P(KeyboardFocus, EachWindowWalksItsControlsInTheirOrderAndGivesTheFocusBack) {
    struct Case {
        const char* name;
        std::vector<std::string> open;
        std::vector<std::string> order;
        const char* returnsTo;
    };
    const std::string settings = "SettingWindow/Root/BG/";
    const std::string room = testing::RoomControl("btn/");
    const std::vector<Case> cases = {
        {"settings by Escape",
         {"key escape"},
         {settings + "Music/btnToggle", settings + "Sound/btnToggle", settings + "Vibrate/btnToggle",
          settings + "Motion/btnToggle", settings + "Language/btnToggle", settings + "FullScreen/btnToggle",
          settings + "TextSize/btnToggle", settings + "Scale/btnToggle", settings + "Notation/btnToggle",
          settings + "Export/btnExport", settings + "btnClose"},
         COLLECT},
        {"statistics by S", {"key s"}, {"StatsWindow/Root/BG/btnClose"}, COLLECT},
        {"missions by a tap",
         {std::string("tap ") + MISSIONS},
         {"MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim",
          "MissionWindow/Root/BG/list/MissionItem_2/BG/btnClaim",
          "MissionWindow/Root/BG/list/MissionItem_3/BG/btnClaim", "MissionWindow/Root/BG/btnClose"},
         COLLECT},
        {"the wheel by a tap",
         {"tap MainWindow/Root/Top/btnSpin"},
         {"SpinWindow/Root/BG/btnFree", "SpinWindow/Root/BG/btnHire", "SpinWindow/Root/BG/btnClose"},
         COLLECT},
        {"the first room by the keys",
         {"key up", "key enter"},
         {room + "btnUpgrade", room + "btnAmount", testing::RoomControl("Close")},
         "floor 0"},
        {"the hotel itself",
         {},
         {COLLECT, "MainWindow/Root/Top/btnSpin", "MainWindow/Root/Top/btnMultiple",
          "MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "MainWindow/Root/btnSetting",
          "MainWindow/Root/btnStats", "MainWindow/Root/Bottom/btnPortal", "MainWindow/Root/Bottom/btnNext",
          MISSIONS, "MainWindow/Root/Bottom/btnAchievement", RESEARCH, "MainWindow/Root/Bottom/btnShop"},
         nullptr},
    };
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-order"));
    testing::OpenTheFreeRoom(player);
    for (const Case& row : cases) {
        ASSERT_EQ(At(player), COLLECT) << row.name << ": the ring rests on the collect point";
        for (const std::string& line : row.open) {
            EXPECT_EQ(player.Do(line), "ok") << row.name;
        }
        player.Do("wait 0.6");
        std::vector<std::string> walked{At(player)};
        for (size_t step = 0; step < row.order.size(); ++step) {
            Key(player, "tab");
            walked.push_back(At(player));
        }
        std::vector<std::string> expected = row.order;
        expected.push_back(row.order.front());
        EXPECT_EQ(walked, expected) << row.name;
        Key(player, "shift+tab");
        EXPECT_EQ(At(player), row.order.back()) << row.name;
        Key(player, "tab");
        if (row.returnsTo == nullptr) {
            continue;
        }
        Key(player, "escape");
        player.Do("wait 0.6");
        EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"})) << row.name;
        EXPECT_EQ(At(player), row.returnsTo) << row.name;
        WalkRoomsTo(player, COLLECT, "down");
    }
}

// A window opened from a HUD button gives the ring back to that button when it closes, through a
// second window opened over the hotel too; the list's last row, reached by the keys, is scrolled
// into its list's view.
TEST_P(KeyboardFocus, TheRingReturnsToTheOpenerAndAListBringsTheFocusedRowIntoView) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-return"));
    testing::OpenTheFreeRoom(player);
    ASSERT_TRUE(TabTo(player, RESEARCH));
    Key(player, "enter");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"].back(), "UpgradeWindow");
    EXPECT_EQ(At(player), "UpgradeWindow/Root/BG/tabs/btnCommon");
    Key(player, "escape");
    player.Do("wait 0.6");
    EXPECT_EQ(At(player), RESEARCH);

    Key(player, "escape");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"].back(), "SettingWindow");
    Key(player, "shift+tab");
    EXPECT_EQ(At(player), "SettingWindow/Root/BG/btnClose");
    Key(player, "enter");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(At(player), RESEARCH) << "closing by its own close button gives the ring back too";

    ASSERT_TRUE(TabTo(player, "MainWindow/Root/Bottom/btnAchievement"));
    Key(player, "enter");
    player.Do("wait 0.6");
    const std::string list = "AchievementWindow/Root/BG/list";
    EXPECT_EQ(At(player), list + "/Content/AchievementItem_1/BG/btnClaim");
    Key(player, "shift+tab");
    Key(player, "shift+tab");
    const std::string last = At(player);
    EXPECT_TRUE(last.starts_with(list + "/Content/")) << last;
    const std::vector<float> shown = player.Where(list);
    const std::vector<float> row = player.Where(last);
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_GE(row[1], shown[1]) << last;
    EXPECT_LE(row[1] + row[3], shown[1] + shown[3] + 0.5f) << last;
}

// A minute of the half hour: a few seconds of play, then the rest away (the window's clock runs
// in real time), and the welcome-back card closed by Escape, which leaves the earnings in the office.
void PlayAMinute(PlayerSession& player) {
    player.Do("wait 5");
    player.Do("focus out");
    player.Do("clock +55");
    player.Do("focus in");
    player.Do("wait 0.6");
    if (player.State()["windows"].back() == "OfflineWindow") {
        EXPECT_EQ(At(player), "OfflineWindow/Root/BG/btnAD");
        Key(player, "escape");
        player.Do("wait 0.6");
    }
}

// A new player's first half hour with the keyboard alone: the free room, collecting, a level for
// room 1, the first mission's diamonds, a research level and the second room, the same
// milestones as with the mouse.
TEST_P(KeyboardFocus, AKeyboardOnlyFirstHalfHourReachesTheMouseRunsMilestones) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-half-hour"));
    player.Do("wait 2");
    const long long start = player.State()["time"].get<long long>();
    ASSERT_TRUE(WalkRoomsTo(player, BUILD, "up"));
    Key(player, "enter");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["windows"].back(), "NewFloorWindow");
    Key(player, "enter");
    player.Do("wait 1");
    EXPECT_EQ(player.State()["floors"][0]["level"], 1);

    ASSERT_TRUE(TabTo(player, MISSIONS));
    Key(player, "enter");
    player.Do("wait 0.6");
    EXPECT_EQ(At(player), "MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim");
    Key(player, "space");
    player.Do("wait 1.5");
    Key(player, "escape");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["diamond"], 5.0);

    bool researched = false;
    bool secondRoom = false;
    for (int minute = 0; minute < 28 && !(researched && secondRoom); ++minute) {
        PlayAMinute(player);
        ASSERT_TRUE(GoToRoomStop(player, COLLECT, "down"));
        Key(player, "space");
        player.Do("wait 1");
        Json state = player.State();
        const double gold = state["gold"].get<double>();
        if (!researched && gold >= state["upgrades"][0]["price"].get<double>()) {
            ASSERT_TRUE(TabTo(player, RESEARCH));
            Key(player, "enter");
            player.Do("wait 0.6");
            ASSERT_TRUE(TabTo(player, FIRST_RESEARCH));
            Key(player, "enter");
            player.Do("wait 0.5");
            Key(player, "escape");
            player.Do("wait 0.6");
            researched = player.State()["upgrades"][0]["level"].get<int>() >= 1;
        } else if (researched && !secondRoom && gold >= state["floors"][1]["unlockCost"].get<double>()) {
            ASSERT_TRUE(GoToRoomStop(player, BUILD, "up"));
            Key(player, "enter");
            player.Do("wait 1.5");
            if (player.State()["windows"].back() == "NewFloorWindow") {
                Key(player, "enter");
                player.Do("wait 1");
            }
            // The room's opening is followed by an advertisement, whose close takes the ring
            // as it shows at the countdown's end.
            if (player.State()["windows"].back() == "AdCardWindow") {
                EXPECT_EQ(At(player), "");
                player.Do("wait 5.5");
                EXPECT_EQ(At(player), testing::AD_CLOSE);
                Key(player, "enter");
                player.Do("wait 1");
            }
            secondRoom = player.State()["floors"][1]["level"].get<int>() >= 1;
        } else if (state["floors"][0]["level"].get<int>() < 5 &&
                   gold >= state["floors"][0]["upgradeCost"].get<double>()) {
            ASSERT_TRUE(GoToRoomStop(player, "floor 0", "up"));
            Key(player, "enter");
            player.Do("wait 0.6");
            EXPECT_EQ(At(player), testing::RoomControl("btn/btnUpgrade"));
            Key(player, "enter");
            player.Do("wait 0.5");
            Key(player, "escape");
            player.Do("wait 0.6");
            EXPECT_EQ(At(player), "floor 0");
        }
    }
    const Json state = player.State();
    EXPECT_GE(state["floors"][0]["level"].get<int>(), 2);
    EXPECT_TRUE(researched);
    EXPECT_TRUE(secondRoom);
    EXPECT_EQ(state["ads"]["interstitialCount"], 1);
    EXPECT_LE(state["time"].get<long long>() - start, 30 * 60);
    EXPECT_EQ(state["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    player.FinishCleanly();
}

INSTANTIATE_TEST_SUITE_P(Fronts, KeyboardFocus, ::testing::Values(Front::Headless, Front::Window),
                         [](const ::testing::TestParamInfo<Front>& info) {
                             return testing::FrontName(info.param);
                         });

}  // namespace
}  // namespace pawtel
