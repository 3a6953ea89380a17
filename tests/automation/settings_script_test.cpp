/*
 * Plays the rating prompt through a script and reads it back from the printed states, then starts
 * the game again on the same data directory to see that the answer was saved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::ParseScriptOutput;
using testing::ScriptOutput;

// A room opens at level 1, so 13 upgrades bring it to 14 and the prompt stays closed; the single
// upgrade after that reaches 15 and opens it.
TEST(SettingsScript, TheRatingPromptOpensAtLevelFifteenAndKeepsTheAnswer) {
    const std::string dataDir = testing::FreshDirectory("rating");
    const testing::GameRun first = testing::RunHeadless("--data-dir " + dataDir,
                                                        "wait 1\n"
                                                        "cheat gold 1e12\n"
                                                        "unlock 1\n"
                                                        "upgrade 1 13\n"
                                                        "state\n"
                                                        "upgrade 1\n"
                                                        "state\n"
                                                        "rate later\n"
                                                        "rate later\n"
                                                        "state\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ScriptOutput run = ParseScriptOutput(first.out);
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0]["rating"]["asking"], false);
    EXPECT_EQ(run.states[1]["rating"]["asking"], true);
    EXPECT_EQ(run.states[2]["rating"], (Json{{"asking", false}, {"answer", "Later"}}));
    // The first "rate later" closes the prompt, so the second has nothing to answer and must be
    // refused without changing the stored answer.
    EXPECT_EQ(run.answers.back(), "refused: the rating prompt is not showing");

    // Only the shared directory links the two runs.
    const testing::GameRun second = testing::RunHeadless("--data-dir " + dataDir, "wait 1\nstate\n");
    EXPECT_EQ(ParseScriptOutput(second.out).states.at(0)["rating"]["answer"], "Later");
}

}  // namespace
}  // namespace pawtel
