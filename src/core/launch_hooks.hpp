#pragma once

#include <span>
#include <string_view>

#include "engine/routines/routine.hpp"

namespace pawtel {

// One row of the start-up list: a manager (or a few that belong together) made ready.
struct StartUpRow {
    std::string_view name;
    void (*run)();
};

// One row of the frame order. A row marked inPlayOnly waits while the game is not in play
// (loading, a window over the game state); the clock and the wheel run in every state.
struct FrameRow {
    std::string_view name;
    bool inPlayOnly;
    void (*run)();
};

// The start-up list and the frame order name managers of every layer, but the start-up code sits
// below them, so the composition installs both lists here (app/launch_order.hpp writes them).
// A list, the pause or the table loader that was not installed is a wiring fault, reported by name
// (missing_hook.hpp).
class LaunchHooks {
  public:
    using PauseAction = void (*)(bool paused);
    using RoutineFactory = Routine (*)();

    static void SetStartUp(std::span<const StartUpRow> rows) { Get().startUp_ = rows; }
    static void SetFrame(std::span<const FrameRow> rows) { Get().frame_ = rows; }
    // The offline tracker's pause and resume (leaving records the moment, coming back settles it).
    static void SetPause(PauseAction action) { Get().pause_ = action; }
    // The routine that loads the reference tables while the loading window shows.
    static void SetTableLoader(RoutineFactory factory) { Get().tableLoader_ = factory; }

    static std::span<const StartUpRow> StartUp() { return Get().startUp_; }
    static std::span<const FrameRow> Frame() { return Get().frame_; }
    static void RunStartUp();
    static void RunFrame(bool inPlay);
    static void Pause(bool paused);
    static Routine LoadTables();
    static void ResetForTest() { Get() = LaunchHooks(); }

  private:
    static LaunchHooks& Get();

    std::span<const StartUpRow> startUp_;
    std::span<const FrameRow> frame_;
    PauseAction pause_ = nullptr;
    RoutineFactory tableLoader_ = nullptr;
};

}  // namespace pawtel
