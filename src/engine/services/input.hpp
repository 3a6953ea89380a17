#pragma once

#include <glm/glm.hpp>

#include <array>
#include <deque>

namespace pawtel {

enum class Key { Escape, Space, Left, Right, Up, Down, S, FullScreen, Count };

// What the player did during one frame. The mouse is touch 0: down, held and up as a finger
// would be, its position in screen pixels and in reference units (the 1080x1920 interface
// layout, scaled to the window height and centred across it), and how far it dragged since the
// previous frame. The wheel and +/- are zoom steps (positive zooms in).
//
//   frame     mouse         Down  Held  Up
//   1         press         yes   yes   no
//   2..n      kept pressed  no    yes   no
//   n+1       release       no    no    yes
//
// A press and release inside one frame still reports Down and Up, so a quick click is never lost.
// The window feeds it from SDL events; headless runs drive it from scripts with PushTap.
class Input {
  public:
    static constexpr glm::vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    // Starts a frame: clears the one-frame flags and plays the next queued scripted step.
    void BeginFrame();
    void SetViewport(glm::ivec2 pixels);

    void PointerMoved(glm::vec2 screen);
    void PointerPressed(glm::vec2 screen);
    void PointerReleased(glm::vec2 screen);
    void Zoom(int steps) { zoomSteps_ += steps; }
    void KeyPressed(Key key);
    // A press at reference units (x, y) this coming frame and the release the frame after.
    void PushTap(glm::vec2 reference);

    bool TouchDown() const { return down_; }
    bool TouchHeld() const { return held_; }
    bool TouchUp() const { return up_; }
    glm::vec2 TouchScreen() const { return screen_; }
    glm::vec2 TouchReference() const { return ScreenToReference(screen_); }
    // Pointer movement in screen pixels since the previous frame while held.
    glm::vec2 DragDelta() const { return dragDelta_; }
    int ZoomSteps() const { return zoomSteps_; }
    bool WasPressed(Key key) const { return keys_[static_cast<size_t>(key)]; }

    glm::vec2 ScreenToReference(glm::vec2 screen) const;
    glm::vec2 ReferenceToScreen(glm::vec2 reference) const;

  private:
    enum class Scripted { Press, Release };
    struct ScriptedStep {
        Scripted action;
        glm::vec2 reference;
    };

    float ReferencePerPixel() const;

    glm::ivec2 viewport_{1080, 1920};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    glm::vec2 screen_{0.0f};
    glm::vec2 dragDelta_{0.0f};
    int zoomSteps_ = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    // Scripts push a handful of taps at a time; growth happens only when they do.
    std::deque<ScriptedStep> scripted_;
};

}  // namespace pawtel
