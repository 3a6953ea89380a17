#pragma once

#include <cstddef>

namespace pawtel {

class FloorInfo;

// The windows the world scene opens. The scene sits below the interface layer, so the game's
// wiring installs the real calls at start-up. A call that was never installed opens nothing and is
// reported by name (missing_hook.hpp): a window opened without its floor would show a blank room
// and take the player's taps for nothing.
class SceneWindows {
  public:
    using FloorAction = void (*)(FloorInfo& floor);
    using Action = void (*)();
    using Count = size_t (*)();

    struct Calls {
        FloorAction openRoomUpgrade = nullptr;
        FloorAction openNewFloor = nullptr;
        Action openNewWorld = nullptr;
        Action closeNewWorld = nullptr;
        // Open windows, counted without building a list (the camera asks every frame).
        Count openCount = nullptr;
    };

    static void OpenRoomUpgrade(FloorInfo& floor);
    static void OpenNewFloor(FloorInfo& floor);
    static void OpenNewWorld();
    static void CloseNewWorld();
    static size_t OpenCount();

    static void Install(const Calls& calls);
    static void ResetForTest() { Install({}); }
};

}  // namespace pawtel
