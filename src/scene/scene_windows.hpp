#pragma once

#include <cstddef>

namespace pawtel {

class FloorInfo;

// The windows the world scene opens. The scene sits below the interface layer, so the game's
// wiring installs the real calls; until then each request is passed on by class name only.
class SceneWindows {
  public:
    using FloorAction = void (*)(FloorInfo& floor);
    using Action = void (*)();
    using Count = size_t (*)();

    static void OpenRoomUpgrade(FloorInfo& floor);
    static void OpenNewFloor(FloorInfo& floor);
    static void OpenNewWorld();
    static void CloseNewWorld();
    // Open windows, counted without building a list (the camera asks every frame).
    static size_t OpenCount();

    static void Install(FloorAction roomUpgrade, FloorAction newFloor, Action closeNewWorld, Count openCount);
    static void ResetForTest() { Install(nullptr, nullptr, nullptr, nullptr); }
};

}  // namespace pawtel
