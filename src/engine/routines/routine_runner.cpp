/*
 * Drives routines from two lists: Start parks a suspended routine in starting_, and Tick steps
 * running_ before moving the newcomers over. Stop only marks an entry, so a routine can stop
 * itself or another during a Tick without destroying a frame that is still executing.
 */
#include "engine/routines/routine_runner.hpp"

#include <algorithm>

namespace pawtel {

RoutineId RoutineRunner::Start(Routine routine) {
    const RoutineId id = nextId_++;
    routine.Begin();
    // A routine that ends before its first suspension is not listed, so its id already reads as
    // not running.
    if (!routine.Done()) {
        starting_.push_back(Entry{id, std::move(routine)});
    }
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (std::vector<Entry>* list : {&running_, &starting_}) {
        for (Entry& entry : *list) {
            if (entry.id == id) {
                entry.stopped = true;
            }
        }
    }
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    for (const std::vector<Entry>* list : {&running_, &starting_}) {
        for (const Entry& entry : *list) {
            if (entry.id == id && !entry.stopped) {
                return true;
            }
        }
    }
    return false;
}

void RoutineRunner::Tick(float scaledSeconds, float unscaledSeconds) {
    // By index: a routine that starts another appends to starting_, never to running_.
    for (size_t i = 0; i < running_.size(); ++i) {
        Entry& entry = running_[i];
        if (!entry.stopped && entry.routine.Step(scaledSeconds, unscaledSeconds)) {
            entry.stopped = true;
        }
    }
    // Erasing waits until the loop is over, as it shifts entries and destroys their coroutine
    // frames.
    std::erase_if(running_, [](const Entry& entry) { return entry.stopped; });
    for (Entry& entry : starting_) {
        if (!entry.stopped) {
            running_.push_back(std::move(entry));
        }
    }
    starting_.clear();
}

}  // namespace pawtel
