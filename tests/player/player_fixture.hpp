#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/player_path.hpp"
#include "support/script_output.hpp"

namespace pawtel::testing {

// A player-path test runs on each front; the window half skips itself where there is no display.
class PlayerFixture : public ::testing::TestWithParam<Front> {
  protected:
    void SetUp() override {
        if (!FrontAvailable(GetParam())) {
            GTEST_SKIP() << "needs a display (make test runs the suite under a virtual X server)";
        }
    }

    // Plays the script on this test's front in a fresh data directory and checks that the game
    // ran to its end without an error line.
    ScriptOutput Play(const std::string& name, const std::string& script, const std::string& arguments = "") {
        const GameRun run = RunAsPlayer(GetParam(), FreshDirectory(name), script, arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(ErrorLines(run.err), std::vector<std::string>{}) << run.err;
        return ParseScriptOutput(run.out);
    }
};

// A new player opens the free first room from the floor panel and closes its card: the hotel
// earns from then on and the HUD shows all its buttons.
inline const std::string OPEN_FIRST_ROOM =
    "wait 2\n"
    "tap MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade\n"
    "wait 2\n"
    "tap NewFloorWindow/Root/btnOK\n"
    "wait 1\n";

// One spin as a player makes it, the wheel open: the spin button, the advertisement's card to its
// end and its close, and the turn.
inline const std::string SPIN_ONCE =
    "tap SpinWindow/Root/BG/btnHire\nwait 5.1\ntap AdCardWindow/Root/card/btnClose\nwait 3.1\n";

// The first mission's claim, in its window: five diamonds.
inline const std::string CLAIM_FIRST_MISSION =
    "tap MainWindow/Root/Bottom/btnMisson\nwait 0.5\n"
    "tap MissionWindow/Root/BG/list/MissionItem_1/BG/btnClaim\nwait 1.5\n"
    "tap MissionWindow/Root/BG/btnClose\nwait 0.5\n";

// The diamonds a new player earns first, with the game's random source seeded 1: the first
// mission's five and the ten of the first spin.
inline const std::string EARN_FIFTEEN_DIAMONDS = CLAIM_FIRST_MISSION +
                                                 "tap MainWindow/Root/Top/btnSpin\nwait 0.5\n" + SPIN_ONCE +
                                                 "tap SpinWindow/Root/BG/btnClose\nwait 0.5\n";

// What the commands answered besides "ok": the texts, pictures and places read, and every
// refusal, so that a tap that did not land shows in the list compared.
inline std::vector<std::string> Readings(const ScriptOutput& printed) {
    std::vector<std::string> readings;
    for (const std::string& answer : printed.answers) {
        if (answer != "ok") {
            readings.push_back(answer);
        }
    }
    return readings;
}

inline std::string FrontTestName(const ::testing::TestParamInfo<Front>& info) {
    return FrontName(info.param);
}

}  // namespace pawtel::testing
