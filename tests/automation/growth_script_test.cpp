/*
 * Plays one scripted session of hiring, levelling, buying and claiming in a headless game, then
 * starts the game again on the same data directory and compares what was kept. Commands print
 * answers and each "state" line prints a JSON state; the answers are checked in script order, then
 * the states from the start and the end. The second process shares only the data directory with
 * the first, so equal values there must have gone through the save.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::FindById;
using testing::ParseScriptOutput;
using testing::ScriptOutput;

// What a restart must bring back of these systems.
Json Kept(const Json& state) {
    // Only values that stand still during the second run's "wait 1" belong here, because the two
    // results must match exactly. Each key must be present in the state: reading an absent key of
    // a const Json is not allowed and inserts nothing.
    return Json{
        {"gold", state["gold"]},    {"diamond", state["diamond"]},           {"upgrades", state["upgrades"]},
        {"ceos", state["ceos"]},    {"achievements", state["achievements"]}, {"settings", state["settings"]},
        {"floors", state["floors"]}};
}

// The order of the script matters. Diamonds come before the hires that spend them, and gold is
// given just before the upgrades, so that 1500 pays 1061 for the first level and leaves too little
// for the 7224 of the second.
TEST(GrowthScript, HireLevelBuyClaimAndFindItAllAfterARestart) {
    const std::string dataDir = testing::FreshDirectory("growth");
    const testing::GameRun first = testing::RunHeadless("--data-dir " + dataDir,
                                                        "wait 1\n"
                                                        "state\n"
                                                        "cheat diamond 100\n"
                                                        "hire\n"
                                                        "hire\n"
                                                        "ceo-level 1\n"
                                                        "ceo-level 1\n"
                                                        "ceo-level 2\n"
                                                        "buy-upgrade 101\n"
                                                        "unlock 1\n"
                                                        "cheat gold 1500\n"
                                                        "buy-upgrade 1\n"
                                                        "buy-upgrade 1\n"
                                                        "buy-upgrade 7\n"
                                                        "ads ready\n"
                                                        "buy-upgrade 2 ad\n"
                                                        "wait 1\n"
                                                        "cheat-steps 10\n"
                                                        "claim-achievement 1\n"
                                                        "claim-achievement 1\n"
                                                        "claim-achievement 2\n"
                                                        "settings music off\n"
                                                        "rate yes\n"
                                                        "state\n"
                                                        "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ScriptOutput run = ParseScriptOutput(first.out);
    // One entry for each command that answers, in script order. The "wait", "state", "ads ready"
    // and "quit" lines add none, so a new command in the script needs its entry at the same place
    // here.
    const std::vector<std::string> expected = {
        "ok",                                        // cheat diamond
        "ok",                                        // the first hire, free
        "ok",                                        // the second, 20 diamonds
        "ok",                                        // CEO 1 to level 2 for 10
        "ok",                                        // and to 3 for 12
        "refused: CEO is not hired",                 // the second hire was not CEO 2 with seed 1
        "ok",                                        // an Epic upgrade for 10 diamonds
        "ok",                                        // unlock 1
        "ok",                                        // cheat gold
        "ok",                                        // upgrade 1 for 1061
        "refused: not enough gold",                  // the second, 7224, costs more than is left
        "refused: upgrade is locked in this world",  // world 101's
        "ok",                                        // a free level after an advertisement
        "ok",                                        // ten facility steps
        "ok",                                        // achievement 1 claimed
        "refused: already claimed",                  //
        "refused: the goal is not reached yet",      // 11 of 25
        "ok",                                        // music off
        "refused: the rating prompt is not showing",
    };
    // Must stop the test on a mismatch: the loop below indexes both lists, and one extra answer
    // would shift each later comparison.
    ASSERT_EQ(run.answers.size(), expected.size()) << first.out;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(run.answers[i], expected[i]) << "answer " << i;
    }
    ASSERT_EQ(run.states.size(), 2u);
    // The first state is printed before the cheat and the hires, so CEO 1 still stands at level 0
    // there.
    const Json& before = run.states[0];
    const Json& after = run.states[1];
    EXPECT_EQ(FindById(before["ceos"], 1)["level"], 0);
    // The whole object is compared, so an added or absent field fails too. Hiring gives level 1
    // and the two paid levels make it 3.
    EXPECT_EQ(FindById(after["ceos"], 1), (Json{{"id", 1}, {"hired", true}, {"level", 3}}));
    // The terms follow the script: the free hire, the second hire, two CEO levels and the Epic
    // upgrade, which leaves 48. The refused level of CEO 2 must cost nothing, and the claimed
    // achievement must not change the diamonds either, or the sum would be off.
    EXPECT_EQ(after["diamond"], 100 - 0 - 20 - 10 - 12 - 10);
    EXPECT_EQ(FindById(after["upgrades"], 1)["level"], 1);
    EXPECT_EQ(FindById(after["upgrades"], 2)["level"], 1) << "the free level of the advertisement";
    EXPECT_EQ(FindById(after["upgrades"], 101)["level"], 1);
    EXPECT_EQ(FindById(after["achievements"], 1)["state"], "Complete");
    // The first facility shown when floor 1 opens counts one step, the cheat ten more.
    EXPECT_EQ(FindById(after["achievements"], 2)["progress"], 11);
    // Only the music was switched, so the other values are those of a new game. A setting added to
    // the state has to be added here as well.
    EXPECT_EQ(after["settings"], (Json{{"music", false},
                                       {"vibration", true},
                                       {"sound", true},
                                       {"fullScreen", false},
                                       {"reducedMotion", false},
                                       {"textSize", "normal"},
                                       {"secondaryTextScale", 1.0}}));

    // The same directory carries the save over. No cheats or purchases are repeated, so what this
    // state shows was loaded.
    const testing::GameRun second = testing::RunHeadless("--data-dir " + dataDir, "wait 1\nstate\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const ScriptOutput restarted = ParseScriptOutput(second.out);
    ASSERT_EQ(restarted.states.size(), 1u);
    // Comparing the dumped text is stricter than comparing the values: 1 and 1.0 are equal as Json
    // numbers but differ as text. It also makes a failure print both sides in full. The order of
    // the keys does not matter, since this Json type sorts them.
    EXPECT_EQ(Kept(restarted.states[0]).dump(), Kept(after).dump());
}

}  // namespace
}  // namespace pawtel
