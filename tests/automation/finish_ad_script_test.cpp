/*
 * Checks that a floor's construction can be finished by watching an advertisement, under the
 * different --ads modes. Play puts a fixed opening before each test's commands, which leaves floor
 * 4 counting down, and a state line after them. It then reduces the run to the answers, floor 4's
 * state, the diamonds and the events of this one advertisement.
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

// Opens floors 1 to 4 of the first hotel; floor 4 is then counting down its construction.
constexpr const char* OPEN_FOUR_FLOORS =
    "wait 1\nunlock 1\ncheat gold 1600000\nunlock 2\nunlock 3\nunlock 4\ncheat diamond 0\n";

struct RunResult {
    std::vector<std::string> answers;
    std::string floor4State;
    // -1 means that no state was printed, which keeps it apart from a real balance of 0.
    double diamonds = -1.0;
    std::vector<std::string> events;
};

// The tail must end with a newline, because "state" is appended straight after it.
RunResult Play(const std::string& mode, const std::string& tail) {
    const std::string data = testing::FreshDirectory("finish-ad-" + mode);
    const auto run = testing::RunHeadless("--ads " + mode + " --data-dir " + data,
                                          std::string(OPEN_FOUR_FLOORS) + tail + "state\n");
    // An ASSERT cannot be used here: it returns without a value, and this function returns a
    // result.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
    RunResult result;
    result.answers = output.answers;
    if (!output.states.empty()) {
        result.floor4State = output.states.back()["floors"][3]["state"];
        result.diamonds = output.states.back()["diamond"];
    }
    std::ifstream analytics(data + "/analytics.jsonl");
    for (std::string line; std::getline(analytics, line);) {
        const std::string name = nlohmann::json::parse(line)["name"];
        // The opening commands may log events too, so only those of this advertisement are kept.
        if (name.find("skip_unlock_time") != std::string::npos) {
            result.events.push_back(name);
        }
    }
    return result;
}

// Only the answer of the finish line matters; the unlocks before it answer ok.
std::string FinishAnswer(const RunResult& result) {
    // This holds as long as finish is the last command of the tail that answers; wait and "ads
    // ready" print no answer.
    return result.answers.empty() ? "" : result.answers.back();
}

// A finished countdown leaves the floor ready to open, as the diamond path does.
TEST(FinishWithAdvertisement, InstantModeEndsTheCountdownOnceForFree) {
    const RunResult result = Play("instant", "finish 4 ad\nwait 1\n");
    EXPECT_EQ(FinishAnswer(result), "ok");
    EXPECT_EQ(result.floor4State, "CompleteCutDown");
    // The opening ends with "cheat diamond 0", so the finish had no diamonds to spend.
    EXPECT_EQ(result.diamonds, 0.0);
    // The exact list also shows that the advertisement ran once, as a second one would add its
    // events.
    EXPECT_EQ(result.events, (std::vector<std::string>{"ad_skip_unlock_time_Reward_BtnClick",
                                                       "ad_skip_unlock_time_Reward_Showed",
                                                       "ad_skip_unlock_time_Reward_Done"}));
}

TEST(FinishWithAdvertisement, UnavailableModeIsRefusedWithTheNotReadyMessage) {
    const RunResult result = Play("unavailable", "finish 4 ad\nwait 1\n");
    EXPECT_EQ(FinishAnswer(result), "refused: Please wait, AD not ready");
    EXPECT_EQ(result.floor4State, "WaitCutDown");
    EXPECT_TRUE(result.events.empty());
}

TEST(FinishWithAdvertisement, FailingModeGrantsNothingAndTheNextRequestWorks) {
    const RunResult failed = Play("failing", "finish 4 ad\nwait 1\n");
    EXPECT_EQ(failed.floor4State, "WaitCutDown");
    // A new run from the start, not a continuation of the one above: the first finish fails again,
    // "ads ready" follows, and the second finish is the one whose answer and result are checked.
    const RunResult retried = Play("failing", "finish 4 ad\nwait 1\nads ready\nfinish 4 ad\nwait 1\n");
    EXPECT_EQ(FinishAnswer(retried), "ok");
    EXPECT_EQ(retried.floor4State, "CompleteCutDown");
}

TEST(FinishWithAdvertisement, AnOpenFloorHasNothingToFinish) {
    // Floor 1 was opened by the setup. Instant mode is used so that a missing advertisement cannot
    // be the reason for the refusal.
    const RunResult result = Play("instant", "finish 1 ad\n");
    EXPECT_EQ(FinishAnswer(result), "refused: no construction is running");
}

}  // namespace
}  // namespace pawtel
