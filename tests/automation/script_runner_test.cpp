/*
 * Checks the script language that drives the game without a display, first by splitting single
 * lines directly and then by running whole scripts in a game process. RunHeadless takes the
 * options and the script text and hands back the exit code, the output and the error text, and the
 * tests judge the run by these. ParseScriptOutput sorts the output into JSON states and plain
 * answers. Runs start from a directory given by FreshDirectory, so no save carries over, and two
 * tests also open that directory with SqliteStore, one after the run and one before it.
 */
#include "automation/script_runner.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/sqlite_store.hpp"
#include "support/game_process.hpp"
#include "support/script_output.hpp"

namespace pawtel {
namespace {

using testing::FreshDirectory;
using testing::RunHeadless;

// Runs of blanks and tabs separate words, and a carriage return counts as blank too, so a script
// with CRLF line ends yields no stray word.
TEST(ScriptLine, SplitsWordsAndDropsComments) {
    EXPECT_EQ(SplitScriptLine("  wait   1.5  # half a second more"), (CommandArgs{"wait", "1.5"}));
    EXPECT_TRUE(SplitScriptLine("# only a comment").empty());
    EXPECT_TRUE(SplitScriptLine("\t \r").empty());
}

TEST(HeadlessScript, BootsToMainAndReportsTimeFramesAndWindows) {
    const std::string data = FreshDirectory("script-boot");
    const auto run = RunHeadless("--data-dir " + data + " --clock 1000",
                                 "state\nwait 1\nstate\nframes 30\nclock +3600\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 3u);
    // The first state is asked for before any frame has been played, so the game has not reached
    // Main yet.
    EXPECT_EQ(states[0]["gameState"], "None");
    EXPECT_EQ(states[1]["gameState"], "Main");
    // One second of waiting is 60 frames, and the clock moves from 1000 to 1001 with it.
    EXPECT_EQ(states[1]["frame"], 60);
    EXPECT_EQ(states[1]["time"], 1001);
    EXPECT_EQ(states[1]["windows"], nlohmann::json::array({"MainWindow", "TopDataWindow"}));
    EXPECT_EQ(states[2]["frame"], 90);
    // The 30 frames are half a second, which shows as one whole second in the time: 1001 + 3600 +
    // 1 = 4602. The clock command itself adds no frames, hence 90 above.
    EXPECT_EQ(states[2]["time"], 1001 + 3600 + 1);
}

// From clock 0, one second in focus and two out of it give time 3. The checked state is printed
// before focus returns, so it shows the clock running while the game is away.
TEST(HeadlessScript, LeavingSuspendsPlayButTheClockRuns) {
    const auto run = RunHeadless("--data-dir " + FreshDirectory("script-focus") + " --clock 0",
                                 "wait 1\nfocus out\nwait 2\nstate\nfocus in\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto states = testing::ParseScriptOutput(run.out).states;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["time"], 3);
    EXPECT_EQ(states[0]["gameState"], "Main");
}

// A script and a piece of the error text it must cause. The piece is searched for, not compared
// whole, so a usage line may be cut short.
struct BadLineCase {
    std::string script;
    std::string message;
};

TEST(HeadlessScript, ABadLineIsReportedWithItsNumberSavesAndExitsWithTwo) {
    const BadLineCase cases[] = {
        {"wait 1\n\n# fine\nbogus 3\nstate\n", "script:4: unknown command 'bogus'"},
        {"wait soon\n", "script:1: usage: wait SECONDS"},
        {"wait -1\n", "script:1: usage: wait SECONDS"},
        {"fastforward -1\n", "script:1: usage: fastforward SECONDS"},
        {"frames 1.5\n", "script:1: usage: frames N"},
        {"clock 5\n", "script:1: usage: clock +SECONDS"},
        {"wait 1e12\n", "script:1: usage: wait SECONDS (a number of seconds from 0 to 86400)"},
        {"fastforward 1e9\n", "script:1: usage: fastforward SECONDS"},
        {"frames 99999999999999\n", "script:1: usage: frames N (a whole number from 0 to 5184000)"},
        {"clock +1e18\n", "script:1: usage: clock +SECONDS | clock -SECONDS (at most 3155760000"},
        {"wait 1\nclock -inf\n", "script:2: usage: clock +SECONDS"},
        {"focus sideways\n", "script:1: usage: focus out | focus in"},
        {"state now\n", "script:1: usage: state"},
        {"memory now\n", "script:1: usage: memory"},
    };
    for (const BadLineCase& badLine : cases) {
        const std::string data = FreshDirectory("script-bad");
        const auto run = RunHeadless("--data-dir " + data, badLine.script);
        EXPECT_EQ(run.exitCode, 2) << badLine.script;
        EXPECT_NE(run.err.find(badLine.message), std::string::npos) << run.err;
        // States are printed as JSON objects, so a brace in the output would mean that the state
        // after the bogus command had run.
        EXPECT_EQ(run.out.find('{'), std::string::npos) << "nothing after the bad line runs";
    }
}

// Payouts, collections and the seller's trips reuse pooled objects and tween slots: once play has
// settled, the scene and the tween pool hold at their high-water marks however long it runs.
TEST(HeadlessScript, SteadyPlayHoldsItsSceneObjectsAndTweenSlots) {
    // Three samples are taken ten played minutes apart, each after ten rounds of collecting and
    // waiting 60 seconds. The first therefore comes only once play has settled.
    std::string script = "wait 1\nunlock 1\n";
    for (int sample = 0; sample < 3; ++sample) {
        for (int minute = 0; minute < 10; ++minute) {
            script += "collect\nwait 60\n";
        }
        script += "memory\n";
    }
    const auto run = RunHeadless("--data-dir " + FreshDirectory("script-memory") + " --clock 1000", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> samples;
    for (const std::string& answer : testing::ParseScriptOutput(run.out).answers) {
        if (answer.starts_with("memory ")) {
            // The prefix "memory " is seven characters long; what follows it is JSON.
            samples.push_back(nlohmann::json::parse(answer.substr(7)));
        }
    }
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_GT(samples[0]["heapBytes"], 0);
    // The last sample must equal the first exactly, though twenty more minutes were played. Heap
    // bytes are only required to be above zero.
    for (const char* count : {"sceneObjects", "tweenSlots"}) {
        EXPECT_EQ(samples[2][count], samples[0][count]) << count;
    }
}

TEST(HeadlessScript, ABadLineStillSavesWhatTheGameWrote) {
    const std::string data = FreshDirectory("script-bad-save");
    const auto run = RunHeadless("--data-dir " + data, "wait 1\nbogus\n");
    ASSERT_EQ(run.exitCode, 2);
    // The store is opened only after the run has ended, because a directory in use is refused to a
    // second user.
    SqliteStore store;
    ASSERT_EQ(store.Open(data).status, StoreOpenStatus::Ok);
    bool hasLevel = false;
    for (const StoreEntry& entry : store.LoadAll()) {
        hasLevel = hasLevel || (entry.key == "LEVEL" && entry.value == "1");
    }
    EXPECT_TRUE(hasLevel);
}

TEST(HeadlessScript, TheSameScriptGivesTheSameOutput) {
    const std::string script = "wait 2\nstate\nfocus out\nclock +90\nfocus in\nwait 0.5\nstate\n";
    // The two runs need separate directories: in a shared one the second would start from the save
    // of the first. The seed is the same for both.
    const auto first = RunHeadless("--data-dir " + FreshDirectory("script-same-a") + " --seed 7", script);
    const auto second = RunHeadless("--data-dir " + FreshDirectory("script-same-b") + " --seed 7", script);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, second.out);
}

// Fast-forwarding skips only the drawing: the game plays exactly as it does while waiting.
TEST(HeadlessScript, FastForwardPlaysAsWaitDoes) {
    const std::string opening = "wait 1\ncheat gold 100000\nunlock 1\nunlock 2\n";
    const auto waited = RunHeadless("--data-dir " + FreshDirectory("script-wait") + " --seed 7",
                                    opening + "wait 30\nstate\n");
    const auto skipped = RunHeadless("--data-dir " + FreshDirectory("script-fastforward") + " --seed 7",
                                     opening + "fastforward 30\nstate\n");
    ASSERT_EQ(waited.exitCode, 0) << waited.err;
    EXPECT_EQ(waited.out, skipped.out);
    // Guards against both runs being equally wrong: 1 + 30 seconds at 60 frames each make 1860,
    // and the commands in between take no frames.
    EXPECT_NE(waited.out.find("\"frame\":1860"), std::string::npos) << waited.out;
}

TEST(HeadlessScript, ASecondCopyOnTheSameDataDirectoryIsRefused) {
    const std::string data = FreshDirectory("script-lock");
    SqliteStore holder;
    // The holder must stay open until the run has ended, since its hold on the directory is what
    // makes the game refuse. That refusal exits with 1, unlike the 2 of a bad script line.
    ASSERT_EQ(holder.Open(data).status, StoreOpenStatus::Ok);
    const auto run = RunHeadless("--data-dir " + data, "state\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("another copy"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace pawtel
