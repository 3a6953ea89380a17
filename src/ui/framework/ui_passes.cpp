#include "ui/framework/ui_passes.hpp"

#include "core/game_loop.hpp"
#include "engine/services/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/framework/pad_hints.hpp"
#include "ui/hud/focus_nav.hpp"
#include "ui/hud/hud_keys.hpp"

namespace pawtel {
namespace {

void ApplyPointer(UiSystem& ui, const Input& input) {
    // A press and its release may fall in one frame: the press goes first.
    if (input.TouchDown()) {
        ui.PointerDown(input.TouchScreen());
    } else if (input.TouchHeld()) {
        ui.PointerMove(input.TouchScreen());
    }
    if (input.TouchUp()) {
        ui.PointerUp(input.TouchScreen());
    }
}

}  // namespace

void InstallUiPasses(GameLoop& loop) {
    loop.AddInputPass([](const Input& input) {
        UiScreen::SetSize(input.Viewport());
        UiSystem& ui = UiSystem::Instance();
        ApplyPointer(ui, input);
        // The wheel scrolls the list under the pointer; anywhere else the camera takes it as zoom.
        if (input.ZoomSteps() != 0) {
            ui.Wheel(input.TouchScreen(), static_cast<float>(input.ZoomSteps()));
        }
        HudKeys::Apply(input);
        PadHints::Update(input);
    });
    loop.AddDrawPass([](Renderer& renderer) {
        UiSystem& ui = UiSystem::Instance();
        ui.SetRenderer(&renderer);
        ui.Draw(renderer);
        FocusNav::Instance().DrawRing(renderer);
    });
}

}  // namespace pawtel
