#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using testing::FreshDirectory;
using testing::RunHeadless;

// A start time that is no number, or past the years a clock can show, is refused before the game
// opens its save.
TEST(WildClock, AStartTimeOutsideTheYearsOneTo9999IsRefused) {
    for (const char* clock : {"nan", "inf", "-inf", "1e309", "-1e12", "253402300800", "soon"}) {
        const std::string data = FreshDirectory("wild-clock-refused");
        const auto run = RunHeadless(std::string("--data-dir ") + data + " --clock " + clock, "state\n");
        EXPECT_NE(run.exitCode, 0) << clock;
        EXPECT_NE(run.err.find("expected UNIX seconds from -62135596800 to 253402300799"), std::string::npos)
            << clock << ": " << run.err;
        EXPECT_EQ(run.out.find('{'), std::string::npos) << clock;
    }
}

struct ClockCase {
    const char* name;
    const char* clock;
    // Moves of the clock after the boost is bought, each seen by a frame; the boost must still end
    // an hour later.
    const char* moves;
};

// Under a clock before 1970, at the last second of year 9999 or pushed past it, no boost runs
// that was not bought (the multiplier of all nine at once is 1691), a bought one counts down and
// ends, a countdown ends, and the invariants hold. The address and undefined-behaviour build runs
// the same cases: every stamp sum there must stay clear of a signed overflow.
TEST(WildClock, BeforeTheEpochAndAtTheEndOfTimeNothingRunsUnboughtAndEveryTimerEnds) {
    const ClockCase cases[] = {
        {"before 1970", "-100000", "clock -3600\nframes 1\nclock +3600\nframes 1\n"},
        {"1901", "-2147483648", "clock +60\nframes 1\n"},
        {"year 1", "-62135596800", "clock -3155760000\nframes 1\nclock +60\nframes 1\n"},
        {"year 9999", "253402300000", "clock +3155760000\nframes 1\nclock -3155760000\nframes 1\n"},
    };
    for (const ClockCase& clockCase : cases) {
        SCOPED_TRACE(clockCase.name);
        const std::string data = FreshDirectory("wild-clock");
        const std::string script = std::string("wait 2\nstate\ncheck\ncheat boost 1 1\ncheat gold 1e9\n") +
                                   "unlock 1\nunlock 2\nunlock 3\nunlock 4\nboost 1\nwait 2\nstate\n" +
                                   clockCase.moves + "clock +3600\nwait 2\nstate\ncheck\n";
        const auto run = RunHeadless("--data-dir " + data + " --clock " + clockCase.clock, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const testing::ScriptOutput output = testing::ParseScriptOutput(run.out);
        ASSERT_EQ(output.states.size(), 3u) << run.out;
        const nlohmann::json& fresh = output.states[0];
        const nlohmann::json& boosted = output.states[1];
        const nlohmann::json& later = output.states[2];
        EXPECT_EQ(fresh["boost"], 1.0);
        for (const nlohmann::json& boost : fresh["boosts"]) {
            EXPECT_EQ(boost["left"], 0) << boost;
        }
        EXPECT_EQ(boosted["boost"], 2.0);
        EXPECT_GT(boosted["boosts"][0]["left"], 1700);
        EXPECT_LE(boosted["boosts"][0]["left"], 1800);
        EXPECT_EQ(later["boost"], 1.0);
        EXPECT_EQ(later["boosts"][0]["left"], 0);
        // Floor 4 builds for a minute.
        EXPECT_EQ(testing::FindById(boosted["floors"], 4)["state"], "WaitCutDown");
        EXPECT_EQ(testing::FindById(later["floors"], 4)["state"], "CompleteCutDown");
        ASSERT_FALSE(output.answers.empty());
        EXPECT_EQ(output.answers.front(), "ok") << "check before";
        EXPECT_EQ(output.answers.back(), "ok") << "check after";
    }
}

}  // namespace
}  // namespace pawtel
