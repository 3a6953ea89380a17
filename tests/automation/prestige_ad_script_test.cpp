/*
 * Plays short headless scripts in a child game and reads back the JSON state and the command
 * answers to check a floor restart paid for by an advertisement. The parameterised test runs one
 * script under two advertisement modes, and each case carries the answer and counters it expects.
 * A separate test covers a floor that is too low and a wrong last word.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

struct PrestigeCase {
    const char* name;
    const char* ads;
    const char* answer;
    int prestige;
    int advertisements;
};

class PrestigeWithAdvertisement : public ::testing::TestWithParam<PrestigeCase> {};

// `prestige FLOOR ad` restarts the floor only when the prestige window's advertisement pays, and
// that advertisement is counted like every other one a player watches.
TEST_P(PrestigeWithAdvertisement, RestartsTheFloorWhenTheAdvertisementPays) {
    const PrestigeCase& prestige = GetParam();
    // Unlocking leaves floor 1 at level 1, so 24 upgrades bring it to 25, the level a restart asks
    // for; fewer would test the level refusal instead of the advertisement.
    const auto run = testing::RunHeadless(
        std::string("--ads ") + prestige.ads + " --data-dir " +
            testing::FreshDirectory(std::string("prestige-ad-") + prestige.name),
        "wait 1\ncheat gold 1e30\nunlock 1\nupgrade 1 24\nprestige 1 ad\nwait 1\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
    ASSERT_EQ(output.states.size(), 1u) << run.out;
    EXPECT_EQ(output.answers.back(), prestige.answer);
    const nlohmann::json& state = output.states.back();
    EXPECT_EQ(state["floors"][0]["prestige"], prestige.prestige);
    EXPECT_EQ(state["ads"]["rewardCount"], prestige.advertisements);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PrestigeWithAdvertisement,
    ::testing::Values(PrestigeCase{"instant", "instant", "ok", 1, 1},
                      PrestigeCase{"unavailable", "unavailable", "refused: Please wait, AD not ready", 0, 0}),
    [](const ::testing::TestParamInfo<PrestigeCase>& info) { return std::string(info.param.name); });

TEST(PrestigeWithAdvertisement, AFloorBelowTheTopLevelIsRefusedBeforeAnyAdvertisement) {
    const auto run =
        testing::RunHeadless("--ads instant --data-dir " + testing::FreshDirectory("prestige-ad-low"),
                             "wait 1\nunlock 1\nprestige 1 ad\nstate\nprestige 1 now\n");
    const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
    ASSERT_FALSE(output.states.empty()) << run.out;
    // Waiting gives no answer, so index 0 is the unlock and index 1 the refused restart.
    EXPECT_EQ(output.answers.at(1), "refused: floor must be open at level 25");
    EXPECT_EQ(output.states.back()["ads"]["rewardCount"], 0);
    EXPECT_EQ(run.exitCode, 2) << "a word other than ad is a script error";
}

}  // namespace
}  // namespace pawtel
