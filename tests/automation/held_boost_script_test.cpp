#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;

constexpr const char* BUTTON = "MainWindow/Root/Top/btnBackpack";

const Json& BoostOfType(const Json& state, const std::string& type) {
    static const Json none;
    for (const Json& boost : state["boosts"]) {
        if (boost["type"] == type) {
            return boost;
        }
    }
    return none;
}

// Boosts the backpack holds (the wheel's items) are used by a tap on the HUD's held-boost button:
// it shows only while the backpack holds one, names the first of the table held, and a tap starts
// that boost and takes it from the backpack.
TEST(HeldBoostScript, TheHudButtonUsesTheHeldBoostsOneTapAtATime) {
    const std::string tap = std::string("tap ") + BUTTON + "\nframes 2\n";
    const std::string text = std::string("text ") + BUTTON + "/txtBackpack\n";
    // The top of the HUD shows once the first room is open.
    const std::string openFirstRoom =
        "wait 2\ntap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\nwait 1\n"
        "tap NewFloorWindow/Root/btnOK\nwait 1\n";
    const testing::GameRun run =
        testing::RunHeadless("--data-dir " + testing::FreshDirectory("held-boost"),
                             openFirstRoom + tap + "cheat boost 1 1\ncheat boost 3 2\nframes 2\n" + text +
                                 tap + "state\n" + text + tap + tap + "state\n" + tap);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput printed = testing::ParseScriptOutput(run.out);
    ASSERT_EQ(printed.states.size(), 2u) << run.out;
    ASSERT_EQ(printed.answers.size(), 11u) << run.out;
    EXPECT_EQ(printed.answers[2], std::string("refused: ") + BUTTON + " is not active")
        << "nothing held, no button";
    EXPECT_EQ(printed.answers[5], "+x2 (1)") << "the first boost of the table held";
    EXPECT_EQ(printed.answers[6], "ok");

    const Json& first = printed.states[0];
    EXPECT_EQ(BoostOfType(first, "Boost_x2")["backpack"], 0);
    EXPECT_GT(BoostOfType(first, "Boost_x2")["left"].get<double>(), 1700.0) << "its half hour runs";
    EXPECT_EQ(BoostOfType(first, "Boost_x5")["backpack"], 2);
    EXPECT_EQ(printed.answers[7], "+x5 (2)");

    const Json& last = printed.states[1];
    EXPECT_EQ(BoostOfType(last, "Boost_x5")["backpack"], 0);
    EXPECT_GT(BoostOfType(last, "Boost_x5")["left"].get<double>(), 1100.0) << "two items, twice its time";
    EXPECT_DOUBLE_EQ(last["boost"].get<double>(), 2.0 + 5.0) << "running boosts add up";
    EXPECT_EQ(printed.answers[10], std::string("refused: ") + BUTTON + " is not active")
        << "the backpack is empty";
}

}  // namespace
}  // namespace pawtel
