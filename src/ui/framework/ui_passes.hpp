#pragma once

namespace pawtel {

class GameLoop;

// Adds the interface to the frame: every played frame hands its pointer, wheel and keys to the
// controls (headless too), and every drawn frame draws each canvas over the world.
void InstallUiPasses(GameLoop& loop);

}  // namespace pawtel
