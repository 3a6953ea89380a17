/*
 * Drives a headless game through the controls on screen, naming each control by its path, and
 * judges it by the JSON states and answers the script prints. One test plays a single long session
 * whose states are checked by their position in the script. The other starts a new process for
 * each HUD button, taps it and looks for its window, or for the log line that says the window
 * could not be found. Waits and frame steps between the taps give windows time to open and close,
 * so the order of the script lines is part of each test.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/file_bytes.hpp"
#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::FindById;
using testing::FreshDirectory;
using testing::ParseScriptOutput;
using testing::RunHeadless;

// The first minutes of a new game played only through the controls on screen: open the free
// first room, let it earn, collect, buy a level, open the second room, then every HUD button.
TEST(HudScript, TheFirstMinutesArePlayedByTappingTheHud) {
    // One path serves both rooms, because the panel shows the next room to open: room 1 at first,
    // then room 2 once the first is open.
    const std::string panel = "MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade";
    const std::string bottom = "MainWindow/Root/Bottom/";
    const std::string top = "MainWindow/Root/Top/";
    // Each "state" line adds one entry to the states read below, so a line added or removed here
    // shifts the indexes after it. The gold cheat comes after the level is bought, so that
    // purchase is paid from collected gold and only the second room from the cheat.
    const auto run = RunHeadless("--data-dir " + FreshDirectory("hud-script"),
                                 "wait 2\nstate\n"
                                 "tap " +
                                     panel +
                                     // Opening a room greets it with the new-room window.
                                     "\nwait 1\ntap NewFloorWindow/Root/btnOK\nframes 20\nstate\n"
                                     "wait 30\nstate\n"
                                     "tap " +
                                     bottom +
                                     "btnCollect\nstate\n"
                                     "room 1\nframes 20\n"
                                     "tap RoomUpgradeWindow/Root/bgfade/BG/btn/btnUpgrade\nstate\n"
                                     "key escape\nframes 20\nstate\n"
                                     "cheat gold 8000\nframes 2\n"
                                     "tap " +
                                     panel +
                                     "\nframes 2\nstate\n"
                                     // The second room is greeted too; its mask would refuse the keys.
                                     // Its OK brings the between-screens advertisement, closed once
                                     // its countdown ends.
                                     "wait 1\ntap NewFloorWindow/Root/btnOK\nframes 20\n"
                                     "wait 5.5\ntap AdCardWindow/Root/card/btnClose\nframes 20\n"
                                     "key space\nkey escape\nframes 20\nstate\nkey escape\nframes 20\nstate\n"
                                     "tap MainWindow/Root/btnSetting\nframes 20\n"
                                     "tap SettingWindow/Root/BG/Language/btnToggle\nframes 2\n"
                                     "text " +
                                     bottom +
                                     "btnMisson/Label\n"
                                     "tap SettingWindow/Root/BG/btnClose\nframes 20\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput printed = ParseScriptOutput(run.out);
    // The checks below index up to 9, so a shorter output has to stop the test here.
    ASSERT_EQ(printed.states.size(), 10u) << run.out;

    const Json& fresh = printed.states[0];
    EXPECT_EQ(FindById(fresh["floors"], 1)["state"], "CanUnlock");
    EXPECT_EQ(fresh["hud"]["floorPanel"], 1);
    EXPECT_FALSE(fresh["hud"]["shown"]) << "no income yet: the top part and the shop stay hidden";

    const Json& opened = printed.states[1];
    EXPECT_EQ(FindById(opened["floors"], 1)["state"], "Unlock");
    EXPECT_EQ(opened["hud"]["floorPanel"], 2) << "the panel moves on to the next room";

    const Json& earned = printed.states[2];
    // The amount is kept from before the tap on collect, to be compared with the wallet after it.
    const double coin = earned["factories"][0]["coin"];
    EXPECT_GT(coin, 0.0);
    EXPECT_NE(earned["hud"]["collect"], "0");

    const Json& collected = printed.states[3];
    // The script asks for this state directly after the tap, with no wait in between, so the
    // room's coin can be compared with exactly 0.
    EXPECT_EQ(collected["factories"][0]["coin"], 0.0);
    // The collected amount is a lower bound, since the wallet may hold other gold as well.
    EXPECT_GE(collected["gold"].get<double>(), coin);
    EXPECT_EQ(collected["hud"]["collect"], "0");
    EXPECT_NE(collected["hud"]["cash"], "0");

    const Json& upgraded = printed.states[4];
    // One tap buys one level, from 1 to 2, and the lower gold shows that it was paid for.
    EXPECT_EQ(FindById(upgraded["floors"], 1)["level"], 2);
    EXPECT_LT(upgraded["gold"].get<double>(), collected["gold"].get<double>());
    // The order of the array counts in this comparison: the window opened last stands at the end.
    EXPECT_EQ(upgraded["windows"], Json::array({"MainWindow", "TopDataWindow", "RoomUpgradeWindow"}));
    EXPECT_EQ(printed.states[5]["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "Escape closes it";

    const Json& second = printed.states[6];
    // A bought room may already be open or still be counting down, so the check only rules out the
    // two states that come before a purchase.
    EXPECT_NE(FindById(second["floors"], 2)["state"], "CanUnlock");
    EXPECT_NE(FindById(second["floors"], 2)["state"], "Lock");
    EXPECT_TRUE(second["hud"]["shown"]) << "a room opened while earning reveals the top part";
    // This state is taken two frames after the tap, before the script presses OK, so the greeting
    // window is still listed.
    EXPECT_EQ(second["windows"], Json::array({"MainWindow", "TopDataWindow", "NewFloorWindow"}));

    EXPECT_EQ(printed.states[7]["windows"], Json::array({"MainWindow", "TopDataWindow", "SettingWindow"}))
        << "Space collected, Escape with no other window opened the settings";
    // The same key now closes the settings it had just opened, because they are the window on top.
    EXPECT_EQ(printed.states[8]["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(printed.states[9]["hud"]["language"], "zh");
    EXPECT_EQ(printed.states[9]["windows"], Json::array({"MainWindow", "TopDataWindow"}));
    const std::vector<std::string> answers(printed.answers.begin(), printed.answers.end());
    // The one answer that is not "ok" is the text read from the mission button. A refused tap or
    // key anywhere in the session would lower the count and fail here.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), "ok"), static_cast<long>(answers.size()) - 1)
        << run.out;
    // The tap that closes the settings answers last, so the text stands one place before it.
    EXPECT_EQ(answers[answers.size() - 2], "任务") << "the labels follow the language at once";
}

// Every HUD button opens its window, which Escape closes again; a window whose feature has not
// been built yet only logs the window manager's missing-window line.
TEST(HudScript, EveryHudButtonOpensItsWindowOrLogsThatItIsMissing) {
    struct Case {
        std::string button;
        std::string window;
    };
    // The button paths are relative to MainWindow/Root/, which the script puts in front of them.
    const Case cases[] = {
        {"Top/btnSpin", "SpinWindow"},
        {"Top/btnMultiple", "BoostWindow"},
        {"Top/LeftPanel/CEO/btnCEO", "CEOWindow"},
        {"Bottom/btnMisson", "MissionWindow"},
        {"Bottom/btnAchievement", "AchievementWindow"},
        {"Bottom/btnUpgrade", "UpgradeWindow"},
        {"Bottom/btnShop", "ShopWindow"},
        {"btnSetting", "SettingWindow"},
        {"btnStats", "StatsWindow"},
    };
    const Json base = Json::array({"MainWindow", "TopDataWindow"});
    for (const Case& c : cases) {
        const std::string dir = FreshDirectory("hud-button");
        // The first room is opened before the button is tapped, because a new game keeps the top
        // part and the shop hidden. Its greeting window must be closed too, or it would still be
        // in the list of windows.
        const auto run =
            RunHeadless("--data-dir " + dir,
                        "wait 1\ntap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\nwait 2\n"
                        "tap NewFloorWindow/Root/btnOK\nframes 20\n"
                        "tap MainWindow/Root/" +
                            c.button +
                            "\nframes 20\nstate\n"
                            "key escape\nframes 20\nstate\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const testing::ScriptOutput printed = ParseScriptOutput(run.out);
        ASSERT_EQ(printed.states.size(), 2u) << run.out;
        // Three answers are needed for the indexes below: the tap that opens the room, the tap on
        // OK and the tap on the button. The Escape comes after them.
        ASSERT_GE(printed.answers.size(), 3u) << run.out;
        EXPECT_EQ(printed.answers[1], "ok") << "the new-room window closes: " << run.out;
        EXPECT_EQ(printed.answers[2], "ok") << c.button;
        // A copy, so that the expected list with the window at its end does not change the base
        // for the next case.
        Json opened = base;
        opened.push_back(c.window);
        if (printed.states[0]["windows"] == opened) {
            EXPECT_EQ(printed.states[1]["windows"], base) << c.window << " closes with Escape";
        } else {
            // With no window opened the list must be unchanged, so a button that opens the wrong
            // window fails here. The second state is not checked on this path, because Escape with
            // no other window open brings up the settings.
            EXPECT_EQ(printed.states[0]["windows"], base) << c.button;
            const std::string text = testing::ReadBytes(dir + "/pawtel.log");
            // The window's name is part of the searched phrase, so a line logged about another
            // window does not count.
            EXPECT_NE(text.find("无法获得窗口" + c.window + "资源！"), std::string::npos) << c.window;
        }
    }
}

}  // namespace
}  // namespace pawtel
