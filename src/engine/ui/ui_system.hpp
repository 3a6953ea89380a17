#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/services/renderer.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

class Button;
class Canvas;
class ScrollList;

// Where and how an object is drawn this frame: its space as drawn (a held button pressed down)
// and the opacity its groups give it.
struct UiDrawn {
    UiSpace space;
    float alpha = 1.0f;
};

// The interface's draw pass and pointer input. Mouse button 0 is touch 0: the platform (or the
// `tap` script command) reports down, move and up in screen pixels from the top-left corner.
// Drawing and hit testing walk the same order: canvases by layer, each in hierarchy order
// (parents before children, siblings in order), so what is drawn last is hit first.
class UiSystem {
  public:
    // The pointer must move this many pixels with a list under it before it counts as a drag;
    // a drag cancels the press of a button.
    static constexpr float DRAG_THRESHOLD = 12.0f;

    static UiSystem& Instance();

    // Takes the screen size from the renderer's viewport, then draws every canvas.
    void Draw(Renderer& renderer);
    // The renderer of the running window, for measuring text; nullptr headless.
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* GetRenderer() const { return renderer_; }
    // Whether anyone looks at the interface: a window shows it, or a headless run with the hotels
    // on show reads it. Without (a headless run with --views off), what only feeds the screen, such
    // as the running coin total, is not kept up to date.
    void SetScreenShown(bool shown) { screenShown_ = shown; }
    bool ScreenShown() const { return screenShown_; }

    // The topmost object whose graphic catches the pointer at this point, or nullptr.
    GameObject* Raycast(glm::vec2 screenPixels) const;
    bool IsPointerOverUI(glm::vec2 screenPixels) const { return Raycast(screenPixels) != nullptr; }
    // The button a press at this point would press (interactable or not), or nullptr.
    Button* ButtonAt(glm::vec2 screenPixels) const;
    // How an object under a canvas is drawn, as the draw pass draws it; nothing when it is on none.
    static std::optional<UiDrawn> DrawnOf(const GameObject& object);
    // The screen pixel at the centre of an object's rectangle; nothing when it is on no canvas.
    static std::optional<glm::vec2> ScreenCenterOf(const GameObject& object);

    // Where a point of the world shows on the screen; the scene camera installs the projection at
    // start-up (missing_hook.hpp).
    void SetWorldToScreen(std::function<glm::vec2(glm::vec3)> projection) {
        worldToScreen_ = std::move(projection);
    }
    glm::vec2 WorldToScreen(glm::vec3 world) const;

    // True when the press landed on the interface (the scene below should ignore it).
    bool PointerDown(glm::vec2 screenPixels);
    void PointerMove(glm::vec2 screenPixels);
    void PointerUp(glm::vec2 screenPixels);
    // True when a list under the pointer took the wheel.
    bool Wheel(glm::vec2 screenPixels, float notches);
    // The button the pointer last pressed and released on (only compared, never used: it may be
    // gone), and how many such clicks there have been, so a caller can tell whether its click took.
    const Button* LastClicked() const { return lastClicked_; }
    long ClickCount() const { return clickCount_; }

    // The keyboard's press of a button: held down from now, then let go and clicked by the next
    // ReleaseKeyPress, as a quick click; the same press look, click sound and click count. False
    // (nothing pressed) when the button cannot be pressed now or another press is under way.
    bool KeyPress(Button& button);
    void ReleaseKeyPress();

    // A control going away drops out of the pointer state.
    void Forget(const Button* button);
    void Forget(const ScrollList* list);
    void ResetForTest();

  private:
    Renderer* renderer_ = nullptr;
    bool screenShown_ = true;
    // Kept between frames so neither the draw nor the pointer test allocates once grown.
    std::vector<Canvas*> drawOrder_;
    mutable std::vector<Canvas*> hitOrder_;
    std::function<glm::vec2(glm::vec3)> worldToScreen_;
    bool down_ = false;
    bool dragging_ = false;
    glm::vec2 downAt_{0.0f};
    glm::vec2 lastAt_{0.0f};
    Button* pressed_ = nullptr;
    Button* keyPressed_ = nullptr;
    ScrollList* dragList_ = nullptr;
    const Button* lastClicked_ = nullptr;
    long clickCount_ = 0;
};

}  // namespace pawtel
