/*
 * Runs the installed start-up rows and frame rows in list order, and forwards the pause step and
 * table loading, all through one shared object; an absent piece is reported by name.
 */
#include "core/launch_hooks.hpp"

#include "engine/services/missing_hook.hpp"

namespace pawtel {
namespace {

// Finishes at once, so a caller of LoadTables still gets a routine to run when no loader is
// installed.
Routine NoTables() {
    co_return;
}

}  // namespace

LaunchHooks& LaunchHooks::Get() {
    static LaunchHooks hooks;
    return hooks;
}

void LaunchHooks::RunStartUp() {
    if (Get().startUp_.empty()) {
        ReportMissingHook("LaunchHooks: the start-up list");
    }
    for (const StartUpRow& row : Get().startUp_) {
        row.run();
    }
}

void LaunchHooks::RunFrame(bool inPlay) {
    if (Get().frame_.empty()) {
        ReportMissingHook("LaunchHooks: the frame order");
    }
    for (const FrameRow& row : Get().frame_) {
        // Outside play, rows marked inPlayOnly are skipped and the others keep their order.
        if (inPlay || !row.inPlayOnly) {
            row.run();
        }
    }
}

void LaunchHooks::Pause(bool paused) {
    if (PauseAction action = Get().pause_) {
        action(paused);
    } else {
        ReportMissingHook("LaunchHooks: the pause step");
    }
}

Routine LaunchHooks::LoadTables() {
    if (Get().tableLoader_ == nullptr) {
        ReportMissingHook("LaunchHooks: the table loader");
        return NoTables();
    }
    return Get().tableLoader_();
}

}  // namespace pawtel
