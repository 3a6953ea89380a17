#pragma once

#include <vector>

#include "engine/routines/routine.hpp"

namespace pawtel {

// Runs routines between frames. A routine started during a frame runs at once up to its first
// suspension and is first resumed on the next Tick, so a wait of S seconds counts from the
// frame that started it.
class RoutineRunner {
public:
    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;
    void Tick(float scaledSeconds, float unscaledSeconds);
    size_t RunningCount() const { return running_.size() + starting_.size(); }

private:
    struct Entry {
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };
    std::vector<Entry> running_;
    std::vector<Entry> starting_;
    RoutineId nextId_ = 1;
};

}  // namespace pawtel
