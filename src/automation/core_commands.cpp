#include "automation/core_commands.hpp"

#include <malloc.h>

#include <cmath>
#include <optional>
#include <string>

#include "automation/command_registry.hpp"
#include "automation/script_number.hpp"
#include "automation/state_dump.hpp"
#include "core/game_loop.hpp"
#include "core/game_state_mgr.hpp"
#include "core/grade_mgr.hpp"
#include "core/window_requests.hpp"
#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/scene.hpp"
#include "engine/services/services.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header comes with clang alone, the function with both).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pawtel {
namespace {

// Frames of 1/60 s that make up the given seconds of game time.
long long FramesFor(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 (from 0.6) and 0.005 s
    // gives 0 (from 0.3).
    return std::llround(seconds * 60.0);
}

// A wait past these bounds is a typo, not a test: it would hold a run for hours or for ever.
constexpr double MAX_WAIT_SECONDS = 86400.0;
constexpr long long MAX_FRAMES = 86400LL * 60LL;
// The clock command moves by at most a century either way; the clock itself stops at the ends
// of its range.
constexpr double MAX_CLOCK_MOVE_SECONDS = 100.0 * 365.25 * 86400.0;

std::optional<double> WaitSeconds(const CommandArgs& args) {
    const auto seconds = args.size() == 1 ? ParseScriptNumber(args[0]) : std::nullopt;
    return seconds && *seconds >= 0.0 && *seconds <= MAX_WAIT_SECONDS ? seconds : std::nullopt;
}

CommandResult RunFrames(ScriptContext& context, long long frames) {
    // The loop condition does the work, hence the empty body. The count is tested first, so 0 runs
    // no frame, and a false RunFrame ends the wait early, still answered with Done.
    for (long long i = 0; i < frames && context.loop.RunFrame(); ++i) {
    }
    return CommandResult::Done();
}

CommandResult Wait(ScriptContext& context, const CommandArgs& args) {
    const auto seconds = WaitSeconds(args);
    if (!seconds) {
        return CommandResult::Error("usage: wait SECONDS (a number of seconds from 0 to 86400)");
    }
    return RunFrames(context, FramesFor(*seconds));
}

// The same play as wait, undrawn, so it runs as fast as the machine allows; the scene still follows
// its camera (dogs out of view rest as they would on screen).
CommandResult FastForward(ScriptContext& context, const CommandArgs& args) {
    const auto seconds = WaitSeconds(args);
    if (!seconds) {
        return CommandResult::Error("usage: fastforward SECONDS (a number of seconds from 0 to 86400)");
    }
    const long long frames = FramesFor(*seconds);
    for (long long i = 0; i < frames && context.loop.Step(); ++i) {
    }
    return CommandResult::Done();
}

CommandResult Frames(ScriptContext& context, const CommandArgs& args) {
    const auto frames = args.size() == 1 ? ParseScriptInteger(args[0]) : std::nullopt;
    if (!frames || *frames < 0 || *frames > MAX_FRAMES) {
        return CommandResult::Error("usage: frames N (a whole number from 0 to 5184000)");
    }
    return RunFrames(context, *frames);
}

CommandResult MoveClock(ScriptContext& context, const CommandArgs& args) {
    const bool signedArgument =
        args.size() == 1 && !args[0].empty() && (args[0][0] == '+' || args[0][0] == '-');
    const auto seconds = signedArgument ? ParseScriptNumber(args[0]) : std::nullopt;
    if (!seconds || std::fabs(*seconds) > MAX_CLOCK_MOVE_SECONDS) {
        return CommandResult::Error("usage: clock +SECONDS | clock -SECONDS (at most 3155760000, a century)");
    }
    ManualClock* clock = context.loop.GetManualClock();
    if (clock == nullptr) {
        return CommandResult::Error("clock can only move the headless clock");
    }
    clock->Advance(*seconds);
    return CommandResult::Done();
}

CommandResult Focus(ScriptContext& context, const CommandArgs& args) {
    if (args.size() == 1 && args[0] == "out") {
        context.loop.Leave();
        return CommandResult::Done();
    }
    if (args.size() == 1 && args[0] == "in") {
        context.loop.ComeBack();
        return CommandResult::Done();
    }
    return CommandResult::Error("usage: focus out | focus in");
}

CommandResult Quit(ScriptContext& context, const CommandArgs& args) {
    if (!args.empty()) {
        return CommandResult::Error("usage: quit");
    }
    context.loop.Quit();
    return CommandResult::Done();
}

CommandResult Screenshot(ScriptContext& context, const CommandArgs& args) {
    if (args.size() != 1) {
        return CommandResult::Error("usage: screenshot FILE");
    }
    if (!context.loop.GetBackend().WriteScreenshot(std::string(args[0]))) {
        return CommandResult::Error("screenshot " + std::string(args[0]) +
                                    " could not be written (is there a window?)");
    }
    return CommandResult::Done();
}

// Counts a whole tree: the size of this list plus, recursively, the children of its objects. Two
// roots, one with three childless children, give 2 + 3 = 5. An empty list gives 0, which ends the
// recursion.
size_t CountObjects(const std::vector<std::unique_ptr<GameObject>>& objects) {
    size_t count = objects.size();
    for (const auto& object : objects) {
        count += CountObjects(object->Children());
    }
    return count;
}

// Heap bytes the game holds. The sanitizers' allocator keeps its own books (malloc's counters read
// zero under it), so a sanitized build asks that allocator instead.
size_t HeapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// What a long run holds: heap bytes in use, scene objects and tween slots, so that a soak can
// tell a pool's high-water mark from a container that only grows.
CommandResult Memory(ScriptContext& context, const CommandArgs& args) {
    if (!args.empty()) {
        return CommandResult::Error("usage: memory");
    }
    const nlohmann::ordered_json line = {{"heapBytes", HeapBytesInUse()},
                                         {"sceneObjects", CountObjects(Scene::Current().Roots())},
                                         {"tweenSlots", TweenMgr::Instance().SlotCount()},
                                         {"tweensActive", TweenMgr::Instance().ActiveCount()}};
    context.out << "memory " << line.dump() << std::endl;
    return CommandResult::Done();
}

}  // namespace

void RegisterCoreCommands(CommandRegistry& commands, const StateDump& state) {
    commands.Add("wait", "wait SECONDS", Wait);
    commands.Add("fastforward", "fastforward SECONDS", FastForward);
    commands.Add("frames", "frames N", Frames);
    commands.Add("clock", "clock +SECONDS | clock -SECONDS", MoveClock);
    commands.Add("focus", "focus out | focus in", Focus);
    commands.Add("quit", "quit", Quit);
    commands.Add("screenshot", "screenshot FILE", Screenshot);
    commands.Add("memory", "memory", Memory);
    // The handler keeps a reference to the dump, so the dump must outlive the registered command.
    commands.Add("state", "state", [&state](ScriptContext& context, const CommandArgs& args) {
        if (!args.empty()) {
            return CommandResult::Error("usage: state");
        }
        context.out << state.Line(context.loop) << std::endl;
        return CommandResult::Done();
    });
}

void RegisterCoreStateFields(StateDump& state) {
    state.Add("time", [](GameLoop&) {
        return nlohmann::ordered_json(
            static_cast<long long>(std::nearbyint(Services::GetClock().NowUtcSeconds())));
    });
    state.Add("frame", [](GameLoop&) { return nlohmann::ordered_json(Time::FrameCount()); });
    state.Add("gameState", [](GameLoop&) {
        return nlohmann::ordered_json(std::string(GameStateName(GameStateMgr::Instance().curState)));
    });
    state.Add("windows", [](GameLoop&) { return nlohmann::ordered_json(WindowRequests::OpenWindows()); });
    state.Add("grade", [](GameLoop&) { return nlohmann::ordered_json(GradeMgr::Instance().Grade()); });
}

}  // namespace pawtel
