/*
 * Forwards the scene's window requests to installed function pointers and falls back to
 * WindowRequests where none is set. Install replaces all four at once, and a null pointer brings
 * the fallback back for that call.
 */
#include "scene/scene_windows.hpp"

#include "core/window_requests.hpp"

namespace pawtel {
namespace {

SceneWindows::FloorAction roomUpgrade_ = nullptr;
SceneWindows::FloorAction newFloor_ = nullptr;
SceneWindows::Action closeNewWorld_ = nullptr;
SceneWindows::Count openCount_ = nullptr;

}  // namespace

void SceneWindows::Install(FloorAction roomUpgrade, FloorAction newFloor, Action closeNewWorld,
                           Count openCount) {
    roomUpgrade_ = roomUpgrade;
    newFloor_ = newFloor;
    closeNewWorld_ = closeNewWorld;
    openCount_ = openCount;
}

void SceneWindows::OpenRoomUpgrade(FloorInfo& floor) {
    if (roomUpgrade_ != nullptr) {
        roomUpgrade_(floor);
    } else {
        // Only the window's name goes out on this path; the floor is not passed along.
        WindowRequests::OpenWindow("RoomUpgradeWindow");
    }
}

void SceneWindows::OpenNewFloor(FloorInfo& floor) {
    if (newFloor_ != nullptr) {
        newFloor_(floor);
    } else {
        WindowRequests::OpenWindow("NewFloorWindow");
    }
}

void SceneWindows::OpenNewWorld() {
    WindowRequests::OpenWindow("NewWorldWindow");
}

void SceneWindows::CloseNewWorld() {
    // There is no fallback for closing: without an installed call nothing happens.
    if (closeNewWorld_ != nullptr) {
        closeNewWorld_();
    }
}

size_t SceneWindows::OpenCount() {
    return openCount_ != nullptr ? openCount_() : WindowRequests::OpenWindows().size();
}

}  // namespace pawtel
