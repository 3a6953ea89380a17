/*
 * Translates one SDL mouse, wheel or keyboard event into calls on the input, and ignores event
 * types it does not know. Pointer events are first checked against a script's claim on the
 * pointer; key presses then go through a table of key symbols.
 */
#include "platform/sdl_gl/sdl_input.hpp"

namespace pawtel {
namespace {

// Matches on the key symbol, not the physical position, so letters follow the user's keyboard
// layout.
void ApplyKey(const SDL_Keysym& keysym, Input& input) {
    switch (keysym.sym) {
        case SDLK_ESCAPE:
            input.KeyPressed(Key::Escape);
            break;
        case SDLK_SPACE:
            input.KeyPressed(Key::Space);
            break;
        case SDLK_LEFT:
            input.KeyPressed(Key::Left);
            break;
        case SDLK_RIGHT:
            input.KeyPressed(Key::Right);
            break;
        case SDLK_UP:
            input.KeyPressed(Key::Up);
            break;
        case SDLK_DOWN:
            input.KeyPressed(Key::Down);
            break;
        case SDLK_s:
            input.KeyPressed(Key::S);
            break;
        case SDLK_F11:
            input.KeyPressed(Key::FullScreen);
            break;
        case SDLK_TAB:
            // KMOD_SHIFT covers both Shift keys, so either one turns Tab into BackTab.
            input.KeyPressed((keysym.mod & KMOD_SHIFT) != 0 ? Key::BackTab : Key::Tab);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input.KeyPressed(Key::Enter);
            break;
        case SDLK_c:
            input.KeyPressed(Key::C);
            break;
        // '+' shares its key with '=' on most layouts, so the unshifted key zooms as well.
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            input.Zoom(1);
            break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            input.Zoom(-1);
            break;
        default:
            break;
    }
}

bool IsPointerEvent(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
           event.type == SDL_MOUSEBUTTONUP;
}

}  // namespace

void ApplyInputEvent(const SDL_Event& event, glm::vec2 pixelsPerPoint, Input& input) {
    // While a script owns the pointer, real motion and clicks are dropped so they cannot disturb
    // its position. The wheel and keys still get through.
    if (IsPointerEvent(event) && input.ScriptOwnsPointer()) {
        return;
    }
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // With a scale of 2, a point at (400, 300) becomes pixel (800, 600).
            input.PointerMoved(glm::vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PointerPressed(glm::vec2(event.button.x, event.button.y) * pixelsPerPoint);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input.PointerReleased(glm::vec2(event.button.x, event.button.y) * pixelsPerPoint);
            }
            break;
        case SDL_MOUSEWHEEL: {
            // SDL marks reversed scrolling as flipped; negating y undoes it, so a reported -1
            // zooms by +1. A purely horizontal scroll passes 0.
            const int steps =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            input.Zoom(steps);
            break;
        }
        case SDL_KEYDOWN:
            // Held keys repeat; a press counts once.
            if (event.key.repeat == 0) {
                ApplyKey(event.key.keysym, input);
            }
            break;
        default:
            break;
    }
}

}  // namespace pawtel
