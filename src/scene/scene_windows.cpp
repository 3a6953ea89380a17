/*
 * Forwards the scene's window requests to function pointers held in one shared table. Each request
 * first passes through Installed, which reports an empty entry by name and stops the call.
 */
#include "scene/scene_windows.hpp"

#include <fmt/format.h>

#include "engine/services/missing_hook.hpp"

namespace pawtel {
namespace {

SceneWindows::Calls calls_;

template <class Call>
bool Installed(Call call, const char* name) {
    if (call == nullptr) {
        ReportMissingHook(fmt::format("SceneWindows: {}", name));
        return false;
    }
    return true;
}

}  // namespace

void SceneWindows::Install(const Calls& calls) {
    // Replaces the whole table, so an entry left unset in the new one is cleared even if it was
    // installed before.
    calls_ = calls;
}

void SceneWindows::OpenRoomUpgrade(FloorInfo& floor) {
    if (Installed(calls_.openRoomUpgrade, "OpenRoomUpgrade")) {
        calls_.openRoomUpgrade(floor);
    }
}

void SceneWindows::OpenNewFloor(FloorInfo& floor) {
    if (Installed(calls_.openNewFloor, "OpenNewFloor")) {
        calls_.openNewFloor(floor);
    }
}

void SceneWindows::OpenNewWorld() {
    if (Installed(calls_.openNewWorld, "OpenNewWorld")) {
        calls_.openNewWorld();
    }
}

void SceneWindows::CloseNewWorld() {
    if (Installed(calls_.closeNewWorld, "CloseNewWorld")) {
        calls_.closeNewWorld();
    }
}

size_t SceneWindows::OpenCount() {
    if (!Installed(calls_.openCount, "OpenCount")) {
        // An uninstalled count reads as no open windows.
        return 0;
    }
    return calls_.openCount();
}

}  // namespace pawtel
