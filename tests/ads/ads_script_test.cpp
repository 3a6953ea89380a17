/*
 * Plays rewarded advertisements through the real game in headless mode and checks three outputs of
 * each run: the answers to script commands, the printed states and the analytics file. The first
 * test is a table with one row per --ads mode, each row played in its own data directory. The
 * second test runs the game twice on one directory, so that the second run has to load the count
 * the first one saved.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

// Names come back in file order, so comparing the list also checks the order of the events. A
// missing or empty file gives an empty list, which is what the unavailable row expects.
std::vector<std::string> EventNames(const std::string& dataDir) {
    std::vector<std::string> names;
    std::ifstream file(dataDir + "/analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        names.push_back(nlohmann::json::parse(line)["name"]);
    }
    return names;
}

struct ModeCase {
    const char* mode;
    std::string script;
    std::vector<std::string> answers;
    int rewardCount;
    std::vector<std::string> events;
};

// A rewarded advertisement watched through the real game loop under each --ads mode, with the
// analytics file the run leaves behind.
TEST(AdsScript, ARewardedAdvertisementUnderEachMode) {
    // In the failing row the first show is answered ok but ends in FailedShow; after "ads ready"
    // the second show pays out, hence seven events for one reward. In the simulated row a show at
    // the very start is refused, one after 3.5 s is accepted, closing at once is refused, and
    // closing 5.5 s later works.
    const std::vector<ModeCase> cases = {
        {"instant",
         "wait 1\nads show Spin\nwait 0.5\nstate\n",
         {"ok"},
         1,
         {"ad_Spin_Reward_BtnClick", "ad_Spin_Reward_Showed", "ad_Reward_Count_1", "ad_Spin_Reward_Done"}},
        {"unavailable", "wait 1\nads show Spin\nstate\n", {"refused: Please wait, AD not ready"}, 0, {}},
        {"failing",
         "wait 1\nads show Spin\nwait 0.5\nstate\nads ready\nads show Spin\nwait 0.5\nstate\n",
         {"ok", "ok"},
         1,
         {"ad_Spin_Reward_BtnClick", "ad_Spin_Reward_Showed", "ad_Spin_Reward_FailedShow",
          "ad_Spin_Reward_BtnClick", "ad_Spin_Reward_Showed", "ad_Reward_Count_1", "ad_Spin_Reward_Done"}},
        {"simulated",
         "ads show Spin\nwait 3.5\nads show Spin\nads close\nwait 5.5\nads close\nwait 0.5\nstate\n",
         {"refused: Please wait, AD not ready", "ok", "refused: no advertisement can be closed now", "ok"},
         1,
         {"ad_Spin_Reward_BtnClick", "ad_Spin_Reward_Showed", "ad_Reward_Count_1", "ad_Spin_Reward_Done"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::string data = testing::FreshDirectory(std::string("ads-script-") + c.mode);
        const auto run = testing::RunHeadless("--data-dir " + data + " --ads " + c.mode, c.script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const testing::ScriptOutput lines = testing::ParseScriptOutput(run.out);
        EXPECT_EQ(lines.answers, c.answers);
        // Must be an ASSERT, because back() on an empty list is undefined.
        ASSERT_FALSE(lines.states.empty());
        EXPECT_EQ(lines.states.back()["ads"]["rewardCount"], c.rewardCount);
        EXPECT_EQ(lines.states.back()["ads"]["pending"], nullptr);
        EXPECT_EQ(lines.states.back()["ads"]["playing"], false);
        EXPECT_EQ(EventNames(data), c.events);
    }
}

TEST(AdsScript, TheCardCountsDownAndTheCountsSurviveARestart) {
    const std::string data = testing::FreshDirectory("ads-script-card");
    // No --ads option is given, so this also pins down the default mode, simulated. The first
    // state is printed 2 s after the show with 3 s left, which makes the card 5 s long; the second
    // comes at 5.5 s, when closing is possible.
    const auto first = testing::RunHeadless(
        "--data-dir " + data, "wait 3.5\nads show FreeUpgrade\nwait 2\nstate\nwait 3.5\nstate\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const testing::ScriptOutput lines = testing::ParseScriptOutput(first.out);
    ASSERT_EQ(lines.states.size(), 2u);
    EXPECT_EQ(lines.states[0]["ads"]["mode"], "simulated");
    EXPECT_EQ(lines.states[0]["ads"]["pending"], "FreeUpgrade");
    EXPECT_EQ(lines.states[0]["ads"]["card"]["kind"], "rewarded");
    EXPECT_NEAR(lines.states[0]["ads"]["card"]["secondsLeft"].get<double>(), 3.0, 0.05);
    EXPECT_EQ(lines.states[0]["ads"]["card"]["closeAvailable"], false);
    EXPECT_EQ(lines.states[1]["ads"]["card"]["closeAvailable"], true);
    EXPECT_EQ(lines.states[1]["ads"]["rewardCount"], 1);

    // The state is printed before the malformed "ads bogus" ends the run with code 2, so the
    // restored count can still be read from the output.
    const auto second =
        testing::RunHeadless("--data-dir " + data + " --ads instant", "frames 1\nstate\nads bogus\n");
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_EQ(testing::ParseScriptOutput(second.out).states.at(0)["ads"]["rewardCount"], 1);
    EXPECT_NE(second.err.find("usage: ads ready"), std::string::npos) << second.err;
}

}  // namespace
}  // namespace pawtel
