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
    for (const char* field : {"frame", "gameState", "windows", "scene", "camera", "focus"}) {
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

}  // namespace
}  // namespace pawtel
