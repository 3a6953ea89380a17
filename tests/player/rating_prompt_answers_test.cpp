#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "player/player_fixture.hpp"

namespace pawtel {
namespace {

using Json = nlohmann::json;
using testing::Front;

struct RatingAnswer {
    const char* line;    // how the player answers
    const char* stored;  // the answer the game keeps
};

constexpr std::array<RatingAnswer, 4> ANSWERS{{
    {"tap RateWindow/Root/BG/btnYes", "RateNow"},
    {"tap RateWindow/Root/BG/btnLater", "Later"},
    {"tap RateWindow/Root/BG/btnNo", "Never"},
    {"key escape", "Later"},
}};

// In the window a busy machine draws few frames a second, so the room is tapped a second after its
// card closes and its window is given a second to open.
std::string RaiseFirstRoomTo15() {
    std::string script = testing::OPEN_FIRST_ROOM + "cheat gold 1000000\nwait 1\ntapfloor 1\nwait 1\n";
    for (int level = 1; level < 15; ++level) {
        script += "tap RoomUpgradeWindow/Root/bgfade/BG/btn/btnUpgrade\n";
    }
    return script + "wait 0.5\n";
}

class RatingPrompt : public testing::PlayerFixture {};

// The first room's level 15, reached before the second room is bought, asks for a rating over the
// room's window; each of its three buttons, and Escape (as later), answers it, closes it and leaves
// the room's window as it was.
TEST_P(RatingPrompt, LevelFifteenAsksAndEachAnswerClosesThePromptAndIsKept) {
    for (const RatingAnswer& answer : ANSWERS) {
        SCOPED_TRACE(answer.line);
        const std::string script =
            RaiseFirstRoomTo15() +
            "state\n"
            "text RateWindow/Root/BG/txtTitle\ntext RateWindow/Root/BG/btnYes/Text\n"
            "text RateWindow/Root/BG/btnLater/Text\ntext RateWindow/Root/BG/btnNo/Text\n" +
            answer.line + "\nwait 0.5\nstate\n";
        const testing::ScriptOutput printed = Play("player-rating", script);
        ASSERT_EQ(printed.states.size(), 2u);
        const Json& asking = printed.states[0];
        EXPECT_EQ(testing::FindById(asking["floors"], 1)["level"], 15);
        EXPECT_EQ(asking["windows"],
                  Json::array({"MainWindow", "TopDataWindow", "RoomUpgradeWindow", "RateWindow"}));
        EXPECT_EQ(asking["rating"]["asking"], true);
        EXPECT_EQ(testing::Readings(printed),
                  (std::vector<std::string>{"Enjoying the hotel?", "Rate now", "Later", "Never"}));
        const Json& answered = printed.states[1];
        EXPECT_EQ(answered["windows"], Json::array({"MainWindow", "TopDataWindow", "RoomUpgradeWindow"}));
        EXPECT_EQ(answered["rating"]["asking"], false);
        EXPECT_EQ(answered["rating"]["answer"], answer.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Fronts, RatingPrompt, ::testing::Values(Front::Headless, Front::Window),
                         testing::FrontTestName);

}  // namespace
}  // namespace pawtel
