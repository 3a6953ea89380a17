/*
 * Steers the game with the keyboard, one script line at a time through a PlayerSession, and after
 * each move reads back which control holds the focus ring. The tests first open the free room, so
 * that the collect point, the room and the HUD can be reached, then send keys and compare the path
 * under the ring with the one expected. Opening or closing a window is followed by a wait before
 * the ring or the window list is read. Each test starts its session in a fresh data directory and
 * runs once for each front, so nothing carries over between tests.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "support/focus_device.hpp"
#include "support/game_process.hpp"
#include "support/hotel_steps.hpp"
#include "support/player_session.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::COLLECT;
using testing::FocusAt;
using testing::Front;
using testing::MISSIONS;
using testing::PlayerSession;
using testing::RESEARCH;

// Hands nothing back, so a key that did nothing shows only in the focus or state read after it.
void Key(PlayerSession& player, const std::string& name) {
    testing::Give(player, "key " + name);
}

// False means the ring did not reach the path. Callers assert on it, because the Enter that
// follows would press whatever control holds the ring instead.
bool TabTo(PlayerSession& player, const std::string& path) {
    return testing::StepTo(player, testing::KEYBOARD, path);
}

using KeyboardFocus = testing::PlayerPathTest<>;

// Each window, opened as a player opens it, puts the ring on its first control; Tab walks its
// controls in their declared order and comes round to the first, Shift+Tab steps back, and
// Escape closes it with the ring back where it was.
TEST_P(KeyboardFocus, EachWindowWalksItsControlsInTheirOrderAndGivesTheFocusBack) {
    // One row of the walk: the script lines that open the window, the paths Tab must visit,
    // starting with the one that has the ring on opening, and where the ring goes after Escape.
    struct Case {
        const char* name;
        std::vector<std::string> open;
        std::vector<std::string> order;
        // Null when there is no window to close, which ends the row before Escape is sent.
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
         {COLLECT, "TopDataWindow/Root/up/BG/Coin/BtnAdd", "TopDataWindow/Root/up/BG/Diamond/BtnAdd",
          "MainWindow/Root/Top/btnSpin", "MainWindow/Root/Top/btnMultiple",
          "MainWindow/Root/Top/LeftPanel/CEO/btnCEO", "MainWindow/Root/btnSetting",
          "MainWindow/Root/btnStats", "MainWindow/Root/Bottom/btnPortal", "MainWindow/Root/Bottom/btnNext",
          MISSIONS, "MainWindow/Root/Bottom/btnAchievement", RESEARCH, "MainWindow/Root/Bottom/btnShop"},
         nullptr},
    };
    // One session serves all the rows, so each row has to end with its window closed and the ring
    // on the collect point, where the next begins.
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-order"));
    testing::OpenTheFreeRoom(player);
    for (const Case& row : cases) {
        // Stops the whole test, since a row starting elsewhere would send its opening keys from
        // the wrong place.
        ASSERT_EQ(FocusAt(player), COLLECT) << row.name << ": the ring rests on the collect point";
        for (const std::string& line : row.open) {
            EXPECT_EQ(player.Do(line), "ok") << row.name;
        }
        player.Do("wait 0.6");
        // The first reading is taken before any Tab, then one follows each Tab, so three controls
        // give four readings: free, hire, close, free for the wheel. A window with a single
        // control gives that control twice.
        std::vector<std::string> walked{FocusAt(player)};
        for (size_t step = 0; step < row.order.size(); ++step) {
            Key(player, "tab");
            walked.push_back(FocusAt(player));
        }
        std::vector<std::string> expected = row.order;
        // The extra entry at the end is the wrap from the last control to the first.
        expected.push_back(row.order.front());
        EXPECT_EQ(walked, expected) << row.name;
        // The ring is on the first control here, so a step back must wrap to the last one. The Tab
        // after it undoes the step.
        Key(player, "shift+tab");
        EXPECT_EQ(FocusAt(player), row.order.back()) << row.name;
        Key(player, "tab");
        // In the hotel itself Escape would open the settings, as the first row does, instead of
        // closing anything.
        if (row.returnsTo == nullptr) {
            continue;
        }
        Key(player, "escape");
        player.Do("wait 0.6");
        EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"})) << row.name;
        EXPECT_EQ(FocusAt(player), row.returnsTo) << row.name;
        // The room's row leaves the ring on floor 0, so it is walked down to the collect point for
        // the next row.
        testing::WalkRoomsTo(player, COLLECT, "key down");
    }
}

// A window opened from a HUD button gives the ring back to that button when it closes, through a
// second window opened over the hotel too; the list's last row, reached by the keys, is scrolled
// into its list's view.
TEST_P(KeyboardFocus, TheRingReturnsToTheOpenerAndAListBringsTheFocusedRowIntoView) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-return"));
    testing::OpenTheFreeRoom(player);
    // The ring has to stand on the research button before Enter, as this is the control it must
    // come back to.
    ASSERT_TRUE(TabTo(player, RESEARCH));
    Key(player, "enter");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"].back(), "UpgradeWindow");
    EXPECT_EQ(FocusAt(player), "UpgradeWindow/Root/BG/tabs/btnCommon");
    Key(player, "escape");
    player.Do("wait 0.6");
    EXPECT_EQ(FocusAt(player), RESEARCH);

    // With no window open Escape brings up the settings, so this window has no opener button of
    // its own, and the ring must return to where it stood before.
    Key(player, "escape");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"].back(), "SettingWindow");
    // One step back from the first control wraps to the last, the close button, which Enter then
    // presses.
    Key(player, "shift+tab");
    EXPECT_EQ(FocusAt(player), "SettingWindow/Root/BG/btnClose");
    Key(player, "enter");
    player.Do("wait 0.6");
    EXPECT_EQ(player.State()["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(FocusAt(player), RESEARCH) << "closing by its own close button gives the ring back too";

    ASSERT_TRUE(TabTo(player, "MainWindow/Root/Bottom/btnAchievement"));
    Key(player, "enter");
    player.Do("wait 0.6");
    const std::string list = "AchievementWindow/Root/BG/list";
    EXPECT_EQ(FocusAt(player), list + "/Content/AchievementItem_1/BG/btnClaim");
    // The first step back wraps from the top row's claim button to the window's last control, and
    // the second moves to the control before it, in the list's last row.
    Key(player, "shift+tab");
    Key(player, "shift+tab");
    const std::string last = FocusAt(player);
    // Confirms that the ring is on a row of the list, without which the comparison of edges below
    // would mean nothing.
    EXPECT_TRUE(last.starts_with(list + "/Content/")) << last;
    const std::vector<float> shown = player.Where(list);
    const std::vector<float> row = player.Where(last);
    // The edges are read by index, with the top at 1 and the height at 3, so both rectangles must
    // have their four numbers first.
    ASSERT_EQ(shown.size(), 4u);
    ASSERT_EQ(row.size(), 4u);
    EXPECT_GE(row[1], shown[1]) << last;
    // Half a pixel is allowed at the bottom edge. With a list from 200 to 600, a row 60 high may
    // start anywhere from 200 to 540.5.
    EXPECT_LE(row[1] + row[3], shown[1] + shown[3] + 0.5f) << last;
}

// The ring's corners grow with a room, which a landscape window draws larger than a portrait
// one: a tenth of its shorter side at both sizes, while a HUD button keeps the corner's own size.
TEST_P(KeyboardFocus, TheRingAroundARoomIsSizedToTheRoomAtEveryWindowSize) {
    struct Case {
        const char* size;
        double height;
    };
    // The window size is given when the game starts, so each size needs its own session, finished
    // before the next one begins.
    for (const Case& window : {Case{"540x960", 960.0}, Case{"1280x720", 720.0}}) {
        PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-ring-size"),
                             std::string("--window-size ") + window.size);
        testing::OpenTheFreeRoom(player);
        Key(player, "up");
        player.Do("wait 1");
        Json focus = player.State()["keyFocus"];
        ASSERT_EQ(focus["at"], "floor 0") << window.size;
        // The shorter side sets the corner: a room drawn 400 by 200 should have one of about 20,
        // give or take 0.5.
        const double roomSide = std::min(focus["rect"][2].get<double>(), focus["rect"][3].get<double>());
        EXPECT_NEAR(focus["corner"].get<double>(), 0.1 * roomSide, 0.5) << window.size;
        Key(player, "tab");
        // The earlier JSON is a copy of the state before Tab, so it is read again for the button.
        focus = player.State()["keyFocus"];
        // The corner follows the window's height alone: 44 * 960 / 1920 is 22 in the portrait
        // window and 44 * 720 / 1920 is 16.5 in the landscape one.
        EXPECT_NEAR(focus["corner"].get<double>(), 44.0 * window.height / 1920.0, 0.01)
            << window.size << " " << focus;
        player.FinishCleanly();
    }
}

// A new player's first half hour with the keyboard alone reaches the mouse run's milestones.
TEST_P(KeyboardFocus, AKeyboardOnlyFirstHalfHourReachesTheMouseRunsMilestones) {
    PlayerSession player(GetParam(), testing::FreshDirectory("player-keyboard-half-hour"));
    // The input method is an argument of the shared half hour, so the keyboard is held to the same
    // steps as other ways of playing.
    testing::PlayAFirstHalfHour(player, testing::KEYBOARD);
    player.FinishCleanly();
}

// Runs every test above once headless and once in a window, with the front's name ending the
// test's name.
INSTANTIATE_TEST_SUITE_P(Fronts, KeyboardFocus, ::testing::Values(Front::Headless, Front::Window),
                         [](const ::testing::TestParamInfo<Front>& info) {
                             return testing::FrontName(info.param);
                         });

}  // namespace
}  // namespace pawtel
