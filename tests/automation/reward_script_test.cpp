#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::ParseScriptOutput;
using testing::ScriptOutput;

// What a restart brings back: everything but the frame, the time (the restart runs a second to
// load), the windows, the tips and the flying bonus on show, which are not saved (their timers
// start again), the pointer on show, which follows the office and the cash of the moment, and what
// the scene shows at the moment, which is rebuilt at start.
Json Saved(Json state) {
    for (const char* field :
         {"frame", "time", "gameState", "windows", "tip", "tips", "scene", "camera", "focus", "keyFocus"}) {
        state.erase(field);
    }
    state["hud"].erase("flying");
    state["hud"].erase("pointer");
    return state;
}

TEST(RewardScriptTest, HalfAnHourOfMissionsSpinsTipsAndShopComesBackAfterAQuit) {
    const std::string dataDir = testing::FreshDirectory("pawtel-rewards");
    const std::string common = "--headless --seed 9 --ads instant --data-dir " + dataDir;
    const testing::GameRun first =
        testing::RunHeadless(common, testing::ReadTestScript("reward_half_hour.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ScriptOutput played = ParseScriptOutput(first.out);
    // The two cheats, the unlock, claim-mission, spin, tip, tip ok, both purchases and the collect succeed.
    ASSERT_EQ(played.answers, std::vector<std::string>(10, "ok"));
    ASSERT_EQ(played.states.size(), 2u);

    const Json& afterSpin = played.states[0];
    EXPECT_EQ(afterSpin["missions"][0]["id"], 0);   // mission 1 claimed, a generated one took its slot
    EXPECT_EQ(afterSpin["ads"]["rewardCount"], 1);  // the spin's advertisement paid
    EXPECT_EQ(afterSpin["spin"]["secondsLeft"], 0.0);
    EXPECT_GE(afterSpin["diamond"].get<double>(), 5.0);

    const Json& hour = played.states[1];
    EXPECT_EQ(hour["time"].get<long long>() - afterSpin["time"].get<long long>(), 1960);
    EXPECT_GT(hour["gold"].get<double>(), afterSpin["gold"].get<double>());
    // Seed 9 hands out an Earn mission of 50 minutes of income (37,500 coin at 12.5/s). It counts
    // what the dogs earned at their own rate in the 1,960 s of play, not the bought boost's extra
    // or the bought time warp's half hour, which together would have finished it.
    const Json& earn = hour["missions"][0];
    ASSERT_EQ(earn["type"], "Earn");
    const double income = earn["target"].get<double>() / 3000.0;
    EXPECT_NEAR(earn["value"].get<double>(), income * 1960.0, income * 20.0);
    EXPECT_EQ(earn["done"], false);

    const std::string clock = " --clock " + std::to_string(hour["time"].get<long long>());
    const testing::GameRun second = testing::RunHeadless(common + clock, "wait 1\nstate\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const ScriptOutput restored = ParseScriptOutput(second.out);
    ASSERT_EQ(restored.states.size(), 1u);
    EXPECT_EQ(Saved(restored.states[0]).dump(), Saved(hour).dump());
    fs::remove_all(dataDir);
}

}  // namespace
}  // namespace pawtel
