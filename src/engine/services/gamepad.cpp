/*
 * Turns controller input into navigation actions, game commands, zoom steps and a pan vector.
 * Buttons map directly through PadActionOf, while AxisMoved stores axis values that are polled
 * later: Step turns the left stick and the triggers into single steps with repeats, and Pan reads
 * the right stick. Connected controllers all share one set of axes. Step keeps its timing between
 * calls, so its `now` must not run backwards.
 */
#include "engine/services/gamepad.hpp"

#include <algorithm>
#include <cmath>

namespace pawtel {
namespace {

// Both name tables follow the order of their enums, because lookups cast between index and
// enumerator; reordering one side alone would pair names with the wrong buttons or axes.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> BUTTON_NAMES{
    "a",    "b",      "x",      "y",      "back", "start", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::array<std::string_view, static_cast<size_t>(PadAxis::Count)> AXIS_NAMES{
    "leftx", "lefty", "rightx", "righty", "lefttrigger", "righttrigger"};

// Directions are numbered for the hold: 0 is none. Sideways walks the window's order (the shoulders
// switch hotels), so it also leads off the hotel's room column to the HUD's buttons.
constexpr std::array<NavAction, 4> DIRECTIONS{NavAction::FocusPrev, NavAction::FocusNext, NavAction::FocusUp,
                                              NavAction::FocusDown};

template <typename Enum, size_t N>
std::optional<Enum> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? std::nullopt : std::optional(static_cast<Enum>(at - names.begin()));
}

// Rescales so that output grows from 0 at the edge of the dead zone instead of jumping to 0.35:
// 0.675 gives 0.5, -0.675 gives -0.5 and 1 gives 1.
float BeyondDeadZone(float value) {
    const float magnitude = std::fabs(value);
    if (magnitude <= Gamepad::STICK_DEAD_ZONE) {
        return 0.0f;
    }
    return std::copysign(
        std::min(1.0f, (magnitude - Gamepad::STICK_DEAD_ZONE) / (1.0f - Gamepad::STICK_DEAD_ZONE)), value);
}

}  // namespace

PadButtonAction PadActionOf(PadButton button) {
    switch (button) {
        case PadButton::A:
            return {NavAction::Press, std::nullopt};
        case PadButton::B:
            return {NavAction::Back, std::nullopt};
        case PadButton::DpadUp:
            return {NavAction::FocusUp, std::nullopt};
        case PadButton::DpadDown:
            return {NavAction::FocusDown, std::nullopt};
        case PadButton::DpadLeft:
            return {NavAction::FocusPrev, std::nullopt};
        case PadButton::DpadRight:
            return {NavAction::FocusNext, std::nullopt};
        case PadButton::LeftShoulder:
            return {std::nullopt, PadCommand::PreviousHotel};
        case PadButton::RightShoulder:
            return {std::nullopt, PadCommand::NextHotel};
        case PadButton::Start:
            return {std::nullopt, PadCommand::OpenSettings};
        default:
            return {};
    }
}

// The index is not checked, so Count must not be passed.
std::string_view PadButtonName(PadButton button) {
    return BUTTON_NAMES[static_cast<size_t>(button)];
}

std::optional<PadButton> PadButtonNamed(std::string_view name) {
    return Named<PadButton>(BUTTON_NAMES, name);
}

std::string_view PadAxisName(PadAxis axis) {
    return AXIS_NAMES[static_cast<size_t>(axis)];
}

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
    return Named<PadAxis>(AXIS_NAMES, name);
}

void Gamepad::Disconnected() {
    connected_ = std::max(0, connected_ - 1);
    // The axes are shared, so they are cleared only when the last controller goes. Resetting the
    // holds as well makes the next push count as a new one.
    if (connected_ == 0) {
        axes_.fill(0.0f);
        stick_ = {};
        trigger_ = {};
    }
}

void Gamepad::AxisMoved(PadAxis axis, float value) {
    const auto index = static_cast<size_t>(axis);
    // A non-finite value leaves the last reading in place; clamp would let NaN through.
    if (index >= axes_.size() || !std::isfinite(value)) {
        return;
    }
    const bool trigger = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
    axes_[index] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

bool Gamepad::Fires(Hold& hold, int value, double now) {
    // Each change of value restarts the hold, so swinging from left to right fires at once, while
    // a return to 0 re-arms without firing.
    if (value != hold.value) {
        hold = {value, now, now};
        return value != 0;
    }
    // Frame times add up in steps that do not land exactly on the periods.
    constexpr double SLACK = 1e-6;
    // A value taken at 0 s fires then, and again at about 0.45, 0.60 and 0.75 s: the delay counts
    // from the start of the hold, the period from the last firing.
    if (value == 0 || now - hold.since < REPEAT_DELAY - SLACK || now - hold.fired < REPEAT_SECONDS - SLACK) {
        return false;
    }
    hold.fired = now;
    return true;
}

std::optional<NavAction> Gamepad::StickDirection() const {
    const float x = BeyondDeadZone(Axis(PadAxis::LeftX));
    const float y = BeyondDeadZone(Axis(PadAxis::LeftY));
    if (x == 0.0f && y == 0.0f) {
        return std::nullopt;
    }
    // The stronger of the two wins, so a slightly slanted push still steps one way.
    if (std::fabs(x) >= std::fabs(y)) {
        // An exact diagonal also lands here and steps sideways.
        return x < 0.0f ? DIRECTIONS[0] : DIRECTIONS[1];
    }
    return y < 0.0f ? NavAction::FocusUp : NavAction::FocusDown;
}

Gamepad::Repeats Gamepad::Step(double now) {
    Repeats repeats;
    const std::optional<NavAction> direction = StickDirection();
    // The place in DIRECTIONS plus one: FocusPrev is 1, FocusDown is 4, and a centred stick is 0,
    // which Fires takes as released.
    const int directionValue =
        direction ? static_cast<int>(std::find(DIRECTIONS.begin(), DIRECTIONS.end(), *direction) -
                                     DIRECTIONS.begin()) +
                        1
                  : 0;
    if (Fires(stick_, directionValue, now)) {
        repeats.step = direction;
    }
    const bool zoomIn = Axis(PadAxis::RightTrigger) >= TRIGGER_PRESS;
    const bool zoomOut = Axis(PadAxis::LeftTrigger) >= TRIGGER_PRESS;
    // Both held cancel out, as the wheel turned both ways would.
    const int zoom = (zoomIn ? 1 : 0) - (zoomOut ? 1 : 0);
    // Releasing one of two held triggers changes zoom from 0 to 1 or -1, so the other zooms at
    // once and starts a fresh delay.
    if (Fires(trigger_, zoom, now)) {
        repeats.zoomSteps = zoom;
    }
    return repeats;
}

glm::vec2 Gamepad::Pan() const {
    return {BeyondDeadZone(Axis(PadAxis::RightX)), BeyondDeadZone(Axis(PadAxis::RightY))};
}

}  // namespace pawtel
