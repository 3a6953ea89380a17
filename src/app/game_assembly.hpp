#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/render/world_draw_pass.hpp"
#include "scene/scene_overlay_pass.hpp"

namespace pawtel {

class GameLoop;

// The game put together on a loop, in one order, for the game itself and for every benchmark,
// fuzz target and test that boots it in process: the wiring of every layer, the input passes (the
// camera's viewport, the interface's taps and keys), the draw passes (the world through the
// scene's camera, then the interface), then the boot.
class GameAssembly {
  public:
    struct Options {
        // Off, no hotel is built or animated: the models alone play.
        bool views = true;
        // How far a haptic pulse moves the drawn camera this frame, in reference pixels.
        std::function<glm::vec2()> shakeOffset;
    };

    GameAssembly(GameLoop& loop, Options options);
    GameAssembly(const GameAssembly&) = delete;
    GameAssembly& operator=(const GameAssembly&) = delete;

    // Creates the start-up object and the components that live beside it; the boot itself runs
    // over the following frames.
    void Boot();
    // Runs frames until the main state is reached; false when the game quit before.
    bool BootToMain();

  private:
    void DrawWorld(Renderer& renderer);

    GameLoop& loop_;
    Options options_;
    WorldDrawPass worldPass_;
    SceneOverlayPass overlayPass_;
};

}  // namespace pawtel
