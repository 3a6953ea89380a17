/*
 * Checks how coroutines are started, suspended and resumed by a runner that is ticked once per
 * frame. The routines append to a trace or change a counter as they pass each wait, so the tests
 * can tell in which tick they moved on.
 */
#include "engine/routines/routine_runner.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawtel {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("begin");
    co_await WaitFrames{2};
    trace.push_back("after two frames");
    co_await WaitSeconds{0.05f};
    trace.push_back("after 0.05 s");
}

Routine Child(std::vector<std::string>& trace) {
    trace.push_back("child begin");
    co_await WaitFrames{1};
    trace.push_back("child end");
}

Routine Parent(std::vector<std::string>& trace) {
    trace.push_back("parent begin");
    // Awaiting the child runs it at once up to its own first wait, so "child begin" is in the
    // trace before any tick.
    co_await Child(trace);
    trace.push_back("parent end");
}

void TickFrames(RoutineRunner& runner, int frames) {
    for (int i = 0; i < frames; ++i) {
        runner.Tick(FRAME, FRAME);
    }
}

TEST(RoutineRunner, RunsToFirstSuspensionAtOnceThenWaitsFramesAndSeconds) {
    std::vector<std::string> trace;
    RoutineRunner runner;
    const RoutineId id = runner.Start(Steps(trace));
    EXPECT_EQ(trace, std::vector<std::string>{"begin"});
    // The frame that started a routine does not count towards its wait.
    TickFrames(runner, 2);
    EXPECT_EQ(trace.size(), 1u);
    TickFrames(runner, 1);
    EXPECT_EQ(trace.back(), "after two frames");
    // The 0.05 s wait spans three ticks of 1/60 s: after two, about 0.033 s has passed and the
    // routine is still suspended.
    TickFrames(runner, 2);
    EXPECT_EQ(trace.size(), 2u);
    TickFrames(runner, 1);
    EXPECT_EQ(trace.back(), "after 0.05 s");
    EXPECT_FALSE(runner.IsRunning(id));
}

TEST(RoutineRunner, ChildRoutineRunsInsideItsParent) {
    std::vector<std::string> trace;
    RoutineRunner runner;
    runner.Start(Parent(trace));
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begin", "child begin"}));
    // One tick is the starting frame and the next completes the child's wait. The parent then
    // resumes in that same tick.
    TickFrames(runner, 2);
    EXPECT_EQ(trace, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent end"}));
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST(RoutineRunner, WaitUntilAndStop) {
    bool ready = false;
    int resumed = 0;
    // The coroutine reaches its captures through this lambda object, so the lambda must outlive
    // the routines. Declaring the runner after it ensures that the runner is destroyed first.
    auto waiting = [&]() -> Routine {
        co_await WaitUntil{[&] { return ready; }};
        ++resumed;
    };
    RoutineRunner runner;
    const RoutineId kept = runner.Start(waiting());
    const RoutineId stopped = runner.Start(waiting());
    runner.Stop(stopped);
    TickFrames(runner, 3);
    EXPECT_EQ(resumed, 0);
    EXPECT_TRUE(runner.IsRunning(kept));
    EXPECT_FALSE(runner.IsRunning(stopped));
    ready = true;
    TickFrames(runner, 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST(RoutineRunner, ScaledAndUnscaledSeconds) {
    int done = 0;
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds{1.0f};
        ++done;
    };
    auto unscaled = [&]() -> Routine {
        co_await WaitSeconds{1.0f, true};
        // Adding 10 here and 1 above lets a single number show which routines finished: 10 means
        // this one alone, 11 both, once each.
        done += 10;
    };
    RoutineRunner runner;
    runner.Start(scaled());
    runner.Start(unscaled());
    // Uses up the starting frame without advancing either clock.
    runner.Tick(0.0f, 0.0f);
    // Time scale 0: only the unscaled wait advances.
    runner.Tick(0.0f, 1.0f);
    EXPECT_EQ(done, 10);
    runner.Tick(1.0f, 1.0f);
    EXPECT_EQ(done, 11);
}

}  // namespace
}  // namespace pawtel
