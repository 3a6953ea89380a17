#pragma once

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string_view>

#include "engine/services/nav_action.hpp"

namespace pawtel {

// The buttons and axes of a game controller as the controller API names them, whatever the maker.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// What the game does for a controller besides moving and using the focus.
enum class PadCommand { PreviousHotel, NextHotel, OpenSettings, Count };

// What one button asks for: a navigation action, a command of the game, or nothing.
struct PadButtonAction {
    std::optional<NavAction> nav;
    std::optional<PadCommand> command;
};

//   button          asks                  button          asks
//   A               Press                 D-pad up/down   the focus up / down
//   B               Back (Escape)         D-pad sideways  the previous / next control
//   Start           the settings          left shoulder   the previous hotel
//   X, Y, Back      nothing               right shoulder  the next hotel
// Sideways walks the window's order, not the keyboard's Left/Right, which switch hotels on the
// hotel's room column: the shoulders do that here, and the controller has no Tab to leave the
// column by. The left stick steps the focus as the D-pad does, once on leaving its dead zone and
// again every REPEAT_SECONDS after REPEAT_DELAY while held; each trigger pressed past
// TRIGGER_PRESS zooms a step (right in, left out) and repeats the same way; the right stick pans
// the camera.
PadButtonAction PadActionOf(PadButton button);

std::string_view PadButtonName(PadButton button);
std::optional<PadButton> PadButtonNamed(std::string_view name);
std::string_view PadAxisName(PadAxis axis);
std::optional<PadAxis> PadAxisNamed(std::string_view name);

// The held state of the controllers of one player and the repeats it makes. Axes are -1..1 (the
// triggers 0..1), y down as the controller API gives it. A controller removed takes its held
// state with it, so nothing goes on moving after it is unplugged.
class Gamepad {
  public:
    static constexpr float STICK_DEAD_ZONE = 0.35f;
    static constexpr float TRIGGER_PRESS = 0.5f;
    static constexpr double REPEAT_DELAY = 0.45;
    static constexpr double REPEAT_SECONDS = 0.15;

    // What the held stick and triggers ask for this frame.
    struct Repeats {
        std::optional<NavAction> step;
        int zoomSteps = 0;
    };

    void Connected() { ++connected_; }
    void Disconnected();
    int ConnectedCount() const { return connected_; }
    void AxisMoved(PadAxis axis, float value);
    float Axis(PadAxis axis) const { return axes_[static_cast<size_t>(axis)]; }
    // Once a frame, at `now` seconds: a step or a zoom when a direction or a trigger has just been
    // taken or its repeat is due.
    Repeats Step(double now);
    // The right stick past its dead zone, rescaled to 0..1 beyond it; zero inside.
    glm::vec2 Pan() const;

  private:
    // One held direction or trigger: when it was taken and when it last fired.
    struct Hold {
        int value = 0;
        double since = 0.0;
        double fired = 0.0;
    };
    static bool Fires(Hold& hold, int value, double now);
    std::optional<NavAction> StickDirection() const;

    int connected_ = 0;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes_{};
    Hold stick_;
    Hold trigger_;
};

}  // namespace pawtel
