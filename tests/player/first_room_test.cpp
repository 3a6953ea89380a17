/*
 * Plays a new player's first minutes as one script on each front, then checks the printed output
 * once the game has exited. The script prints five state lines, which give the windows, floors,
 * gold and focus after each step, and nine text or image readings, which give what the card and
 * the room's window show. Both are checked by position, so a command added to the script shifts
 * the indices used below.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/player_path.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

class FirstRoom : public ::testing::TestWithParam<Front> {
  protected:
    // Skipping here keeps the test body from running, so a front that is not available is reported
    // as skipped and not as failed.
    void SetUp() override {
        if (!testing::FrontAvailable(GetParam())) {
            GTEST_SKIP() << "needs a display (make test runs the suite under a virtual X server)";
        }
    }
};

// Ends in a slash so that the path of a control inside the window can follow directly.
constexpr const char* ROOM = "RoomUpgradeWindow/Root/bgfade/";

// A new player opens the free first room from the floor panel, is greeted by that room's card,
// then taps the room itself and buys a level in its window; every step is a click on screen.
TEST_P(FirstRoom, TheFreeRoomOpensAndItsWindowShowsAndLevelsThatRoom) {
    const std::string room = ROOM;
    // The cheat comes after the second state and before the room is tapped, so the third state
    // already holds the gold that pays for the level.
    const std::string script =
        "wait 2\n"
        "tap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\n"
        "wait 2\nstate\n"
        "image NewFloorWindow/Root/Model/room1\n"
        "tap NewFloorWindow/Root/btnOK\nwait 1\nstate\n"
        "cheat gold 1000\n"
        "tapfloor 1\nwait 1\nstate\n"
        "text " +
        room +
        "Title/txtTitle\n"
        "text " +
        room +
        "BG/productLineUI/level\n"
        "text " +
        room +
        "BG/productLineUI/income/Text\n"
        "text " +
        room +
        "BG/btn/btnUpgrade/Text\n"
        "image " +
        room +
        "BG/productLineUI/stars/star1/star\n"
        "image " +
        room +
        "BG/productLineUI/stars/star2/star\n"
        "tap " +
        room +
        "BG/btn/btnUpgrade\nframes 2\nstate\n"
        "text " +
        room +
        "BG/productLineUI/level\n"
        "text " +
        room +
        "BG/btn/btnUpgrade/Text\n"
        "tap " +
        room + "BG/Close\nwait 1\nstate\n";
    // The fresh directory makes this a new player: progress left by an earlier run could have the
    // room open already.
    const testing::GameRun run =
        testing::RunAsPlayer(GetParam(), testing::FreshDirectory("player-first-room"), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(testing::ErrorLines(run.err), std::vector<std::string>{}) << run.err;
    const testing::ScriptOutput printed = testing::ParseScriptOutput(run.out);
    // Fatal, because the states are indexed up to 4 below.
    ASSERT_EQ(printed.states.size(), 5u) << run.out;

    const Json& opened = printed.states[0];
    EXPECT_EQ(testing::FindById(opened["floors"], 1)["state"], "Unlock");
    EXPECT_EQ(opened["windows"].back(), "NewFloorWindow");
    EXPECT_EQ(printed.states[1]["windows"], Json::array({"MainWindow", "TopDataWindow"}))
        << "OK closes the card";

    const Json& inRoom = printed.states[2];
    EXPECT_EQ(inRoom["windows"].back(), "RoomUpgradeWindow");
    EXPECT_EQ(inRoom["focus"], 1) << "the camera goes to the tapped room";
    const Json& floor = testing::FindById(inRoom["floors"], 1);
    // Read before the tap on the upgrade button, since the cost changes with the level.
    const double price = floor["upgradeCost"];

    const Json& upgraded = printed.states[3];
    EXPECT_EQ(testing::FindById(upgraded["floors"], 1)["level"], 2);
    // Nearly exact equality, so income reaching the gold between these two states would fail the
    // check too. With the button at 120, the gold must drop by that price and nothing else.
    EXPECT_DOUBLE_EQ(upgraded["gold"].get<double>(), inRoom["gold"].get<double>() - price)
        << "the upgrade charges the price the button showed";
    EXPECT_EQ(printed.states[4]["windows"], Json::array({"MainWindow", "TopDataWindow"}));

    ASSERT_GE(printed.answers.size(), 12u) << run.out;
    // Commands that only act answer "ok"; dropping those leaves the readings in the order the
    // script asked for them.
    std::vector<std::string> answers;
    for (const std::string& answer : printed.answers) {
        if (answer != "ok") {
            answers.push_back(answer);
        }
    }
    // An exact count, because one extra answer, such as an error text, would shift each reading
    // after it.
    ASSERT_EQ(answers.size(), 9u) << run.out;
    EXPECT_EQ(answers[0], "UI/1 shown 1") << "the card shows room 1's picture";
    EXPECT_EQ(answers[1], "1. Playground");
    EXPECT_EQ(answers[2], "Lv 1");
    EXPECT_EQ(answers[3], "13/s") << "12.5 a second, rounded half up as every amount";
    EXPECT_EQ(answers[4], "120");
    // Looks only for the visibility word, so the star's picture name is free to change.
    EXPECT_NE(answers[5].find("shown"), std::string::npos) << "level 1 has its first star";
    EXPECT_NE(answers[6].find("hidden"), std::string::npos) << "and not the second";
    EXPECT_EQ(answers[7], "Lv 2");
    EXPECT_NE(answers[8], "120") << "the price moves on with the level";
}

INSTANTIATE_TEST_SUITE_P(Fronts, FirstRoom, ::testing::Values(Front::Headless, Front::Window),
                         [](const auto& info) { return testing::FrontName(info.param); });

}  // namespace
}  // namespace pawtel
