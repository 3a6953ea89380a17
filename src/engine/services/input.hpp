#pragma once

#include <glm/glm.hpp>

#include <array>
#include <deque>
#include <functional>
#include <optional>

#include "engine/services/gamepad.hpp"
#include "engine/services/nav_action.hpp"

namespace pawtel {

// Shift+Tab arrives as its own key, BackTab. C collects.
enum class Key { Escape, Space, Left, Right, Up, Down, S, FullScreen, Tab, BackTab, Enter, C, Count };

// What a script queues for the coming frames, exactly as the window would feed it: one step a frame.
struct InputStep {
    enum class Kind { Press, Move, Release, Wheel, Key, Nav, PadButton, PadAxis, PadAdded, PadRemoved };
    Kind kind = Kind::Move;
    glm::vec2 screen{0.0f};
    int wheel = 0;
    Key key = Key::Escape;
    NavAction action = NavAction::Press;
    PadButton padButton = PadButton::A;
    PadAxis padAxis = PadAxis::LeftX;
    float padValue = 0.0f;

    bool IsPad() const {
        return kind == Kind::PadButton || kind == Kind::PadAxis || kind == Kind::PadAdded ||
               kind == Kind::PadRemoved;
    }
};

// The device the player used last: the button hints follow it.
enum class InputDevice { Pointer, Keys, Pad };

// The navigation action a key stands for: Tab and Shift+Tab step through the order, the arrows
// step in their direction, Enter and Space press, Escape goes back. Other keys stand for none.
std::optional<NavAction> NavActionOfKey(Key key);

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
// The window feeds it from SDL events; scripts queue the same steps with Queue, headless or not,
// and each frame plays the next one, so a scripted click is hit-tested like a mouse click.
class Input {
  public:
    static constexpr glm::vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    // Starts a frame: clears the one-frame flags and plays the next queued scripted step.
    void BeginFrame();
    void SetViewport(glm::ivec2 pixels);
    // The window's drawable size in pixels; headless, the size the window would have.
    glm::ivec2 Viewport() const { return viewport_; }

    void PointerMoved(glm::vec2 screen);
    void PointerPressed(glm::vec2 screen);
    void PointerReleased(glm::vec2 screen);
    void Zoom(int steps) { zoomSteps_ += steps; }
    // A key also asks for the navigation action it stands for (see NavActionOfKey).
    void KeyPressed(Key key);
    // A navigation action from a device that has no keys, such as a game controller.
    void NavPressed(NavAction action);
    // A game controller: plugged in or out, a button going down, an axis moving (see Gamepad).
    void PadAdded() { pad_.Connected(); }
    void PadRemoved() { pad_.Disconnected(); }
    void PadButtonPressed(PadButton button);
    void PadAxisMoved(PadAxis axis, float value);
    // The window plays a script's controller steps through the window system's own controller
    // (so they come back as its events); headless runs apply them here.
    void SetPadStepPlayer(std::function<void(const InputStep&)> player) {
        padStepPlayer_ = std::move(player);
    }
    // Played one a frame, in order, from the next BeginFrame on.
    void Queue(const InputStep& step);
    bool HasQueued() const { return !scripted_.empty(); }
    // Once a script has moved the pointer it owns it: the window system's own pointer events,
    // which other windows on the same display cause (a window mapped under the resting pointer
    // sends an enter with its position), would otherwise move a scripted press off its control.
    bool ScriptOwnsPointer() const { return scriptOwnsPointer_; }

    bool TouchDown() const { return down_; }
    bool TouchHeld() const { return held_; }
    bool TouchUp() const { return up_; }
    glm::vec2 TouchScreen() const { return screen_; }
    glm::vec2 TouchReference() const { return ScreenToReference(screen_); }
    // Pointer movement in screen pixels since the previous frame while held.
    glm::vec2 DragDelta() const { return dragDelta_; }
    int ZoomSteps() const { return zoomSteps_; }
    bool WasPressed(Key key) const { return keys_[static_cast<size_t>(key)]; }
    bool WasAsked(NavAction action) const { return actions_[static_cast<size_t>(action)]; }
    bool WasCommanded(PadCommand command) const { return commands_[static_cast<size_t>(command)]; }
    // The controller's zoom steps (positive zooms in); apart from the wheel, which scrolls lists.
    int PadZoomSteps() const { return padZoomSteps_; }
    glm::vec2 PadPan() const { return pad_.Pan(); }
    const Gamepad& Pad() const { return pad_; }
    InputDevice LastDevice() const { return lastDevice_; }

    glm::vec2 ScreenToReference(glm::vec2 screen) const;
    glm::vec2 ReferenceToScreen(glm::vec2 reference) const;

  private:
    void Play(const InputStep& step);
    void PlayPad(const InputStep& step);
    void StepPad();

    float ReferencePerPixel() const;

    glm::ivec2 viewport_{1080, 1920};
    bool down_ = false;
    bool held_ = false;
    bool up_ = false;
    glm::vec2 screen_{0.0f};
    glm::vec2 dragDelta_{0.0f};
    int zoomSteps_ = 0;
    std::array<bool, static_cast<size_t>(Key::Count)> keys_{};
    std::array<bool, static_cast<size_t>(NavAction::Count)> actions_{};
    std::array<bool, static_cast<size_t>(PadCommand::Count)> commands_{};
    int padZoomSteps_ = 0;
    Gamepad pad_;
    InputDevice lastDevice_ = InputDevice::Pointer;
    std::function<void(const InputStep&)> padStepPlayer_;
    // Scripts queue a handful of steps at a time; growth happens only when they do.
    std::deque<InputStep> scripted_;
    bool scriptOwnsPointer_ = false;
};

}  // namespace pawtel
