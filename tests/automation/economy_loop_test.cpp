#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;

// What a restart must bring back: everything but the frame count, the windows on show and what
// the scene shows at the moment (the porter's load, the camera), which is rebuilt at start.
Json Saved(Json state) {
    for (const char* field : {"frame", "gameState", "windows", "scene", "camera", "focus", "keyFocus"}) {
        state.erase(field);
    }
    return state;
}

TEST(EconomyLoopTest, EveryValueComesBackAfterAQuit) {
    const std::string data = "--data-dir " + testing::FreshDirectory("economy-loop");
    const testing::GameRun first =
        testing::RunHeadlessScriptFile(data, testing::TestScriptPath("economy_loop_first.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const testing::ScriptOutput firstOutput = testing::ParseScriptOutput(first.out);
    for (const std::string& answer : firstOutput.answers) {
        EXPECT_TRUE(answer == "ok" || answer.rfind("refused: ", 0) == 0) << answer;
    }
    const std::vector<Json>& played = firstOutput.states;
    ASSERT_EQ(played.size(), 3u);

    // The dogs earned, the collect reached the wallet, floors 2 and 3 opened at once.
    const Json& opened = played[0];
    EXPECT_GT(opened["factories"][0]["income"].get<double>(), 0.0);
    EXPECT_EQ(opened["floors"][0]["level"], 2);
    EXPECT_EQ(opened["floors"][1]["state"], "Unlock");
    EXPECT_EQ(opened["floors"][2]["state"], "Unlock");
    EXPECT_EQ(opened["floors"][3]["state"], "WaitCutDown");
    EXPECT_EQ(opened["floors"][3]["countdown"], 60);
    // After the countdown and the second unlock floor 4 is open; floor 5 builds across the quit.
    const Json& last = played[2];
    EXPECT_EQ(last["floors"][3]["state"], "Unlock");
    EXPECT_EQ(last["floors"][4]["state"], "WaitCutDown");
    EXPECT_GT(last["floors"][4]["countdown"].get<int>(), 0);
    EXPECT_EQ(last["boost"], 2.0);
    EXPECT_EQ(last["boosts"][0]["backpack"], 1);
    EXPECT_GT(last["factories"][0]["coin"].get<double>(), 0.0);

    // Coming back at the moment of the quit: no time away, so nothing may differ.
    const std::string clock = "--clock " + std::to_string(last["time"].get<long long>());
    const testing::GameRun second = testing::RunHeadlessScriptFile(
        data + " " + clock, testing::TestScriptPath("economy_loop_second.txt"));
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<Json> restored = testing::ParseScriptOutput(second.out).states;
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]["gameState"], "Main");
    EXPECT_EQ(Saved(restored[0]).dump(), Saved(last).dump());
}

// The shipped tables give the first room a gain of 20 every 1.6 s: its income is exactly 12.5 a
// second, as the state line prints it, with no float rounding in the rates it is made of.
TEST(EconomyLoopTest, AFreshFloorsIncomeIsTheExactRateOfItsTables) {
    const testing::GameRun run = testing::RunHeadless("--data-dir " + testing::FreshDirectory("exact-income"),
                                                      "wait 1\ncheat gold 1e6\nunlock 1\nwait 1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 1u);
    const Json& floor = states[0]["floors"][0];
    EXPECT_EQ(floor["gain"].dump(), "20.0");
    EXPECT_EQ(floor["productTime"].dump(), "1.6");
    EXPECT_EQ(floor["income"].dump(), "12.5");
    EXPECT_EQ(states[0]["income"].dump(), "12.5");
}

}  // namespace
}  // namespace pawtel
