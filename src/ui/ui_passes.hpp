#pragma once

namespace pawtel {

class GameLoop;

// Adds the interface to the frame: the pointer of the frame's input goes to the controls, then
// every canvas is drawn over the world.
void InstallUiPasses(GameLoop& loop);

}  // namespace pawtel
