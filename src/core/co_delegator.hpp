#pragma once

#include <string_view>

#include "core/scene_singleton.hpp"
#include "engine/routines/routine_runner.hpp"

namespace pawtel {

// Runs resumable routines for code that is not itself a scene component.
class CoDelegator : public SceneSingleton<CoDelegator> {
  public:
    static constexpr std::string_view TYPE_NAME = "CoDelegator";

    RoutineId StartRoutine(Routine routine) { return runner_.Start(std::move(routine)); }
    void StopRoutine(RoutineId id) { runner_.Stop(id); }
    bool IsRunning(RoutineId id) const { return runner_.IsRunning(id); }
    // Called by the frame loop once per frame, after the components have updated.
    void TickRoutines(float scaledSeconds, float unscaledSeconds) {
        runner_.Tick(scaledSeconds, unscaledSeconds);
    }

    // Waits until the routine with this id has ended.
    static WaitUntil WaitFor(RoutineId id) {
        return WaitUntil{[id] { return !Instance().IsRunning(id); }};
    }

  private:
    RoutineRunner runner_;
};

}  // namespace pawtel
