#include "ui/ui_passes.hpp"

#include "core/game_loop.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/hud_keys.hpp"

namespace pawtel {

void InstallUiPasses(GameLoop& loop) {
    loop.AddDrawPass([&loop](Renderer& renderer) {
        UiSystem& ui = UiSystem::Instance();
        ui.SetRenderer(&renderer);
        const Input& input = loop.GetBackend().GetInput();
        // A press and its release may fall in one frame: the press goes first.
        if (input.TouchDown()) {
            ui.PointerDown(input.TouchScreen());
        } else if (input.TouchHeld()) {
            ui.PointerMove(input.TouchScreen());
        }
        if (input.TouchUp()) {
            ui.PointerUp(input.TouchScreen());
        }
        HudKeys::Apply(input);
        ui.Draw(renderer);
    });
}

}  // namespace pawtel
