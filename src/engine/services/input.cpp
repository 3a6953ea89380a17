/*
 * Turns pointer, key and controller events into the flags and sums that the rest of the program
 * reads during one frame. BeginFrame wipes them, plays at most one queued step through the same
 * methods that take live events, then steps the controller's repeats, so it has to run before the
 * frame's own events are fed in. The held state, pointer position and last device carry over from
 * frame to frame. Keys, controller buttons and stick repeats all end in NavPressed, so a reader of
 * the actions need not know the device.
 */
#include "engine/services/input.hpp"

#include <cmath>

#include "engine/services/services.hpp"

namespace pawtel {

void Input::BeginFrame() {
    down_ = false;
    up_ = false;
    dragDelta_ = glm::vec2(0.0f);
    zoomSteps_ = 0;
    keys_.fill(false);
    actions_.fill(false);
    commands_.fill(false);
    padZoomSteps_ = 0;
    if (!scripted_.empty()) {
        // Copied rather than referenced, because pop_front destroys the element at the front of
        // the queue.
        const InputStep step = scripted_.front();
        scripted_.pop_front();
        Play(step);
    }
    // The window's controller events of this frame come after; their stick is stepped a frame on.
    StepPad();
}

void Input::Queue(const InputStep& step) {
    const bool pointer = step.kind == InputStep::Kind::Press || step.kind == InputStep::Kind::Move ||
                         step.kind == InputStep::Kind::Release;
    // Latches as soon as a pointer step is queued, before it is played, and stays set once the
    // queue has run dry. Key, wheel and controller steps leave it as it was.
    scriptOwnsPointer_ = scriptOwnsPointer_ || pointer;
    scripted_.push_back(step);
}

void Input::StepPad() {
    // Repeats are timed by the frame clock, so they stand still unless Time::BeginFrame advances
    // it.
    const Gamepad::Repeats repeats = pad_.Step(Time::SinceStart());
    if (repeats.step) {
        NavPressed(*repeats.step);
    }
    padZoomSteps_ += repeats.zoomSteps;
}

void Input::Play(const InputStep& step) {
    switch (step.kind) {
        case InputStep::Kind::Press:
            PointerPressed(step.screen);
            break;
        case InputStep::Kind::Move:
            PointerMoved(step.screen);
            break;
        case InputStep::Kind::Release:
            PointerReleased(step.screen);
            break;
        case InputStep::Kind::Wheel:
            Zoom(step.wheel);
            break;
        case InputStep::Kind::Key:
            KeyPressed(step.key);
            break;
        case InputStep::Kind::Nav:
            NavPressed(step.action);
            break;
        case InputStep::Kind::PadButton:
        case InputStep::Kind::PadAxis:
        case InputStep::Kind::PadAdded:
        case InputStep::Kind::PadRemoved:
            if (padStepPlayer_) {
                padStepPlayer_(step);
            } else {
                PlayPad(step);
            }
            break;
    }
}

void Input::PlayPad(const InputStep& step) {
    switch (step.kind) {
        case InputStep::Kind::PadButton:
            PadButtonPressed(step.padButton);
            break;
        case InputStep::Kind::PadAxis:
            PadAxisMoved(step.padAxis, step.padValue);
            break;
        case InputStep::Kind::PadAdded:
            PadAdded();
            break;
        case InputStep::Kind::PadRemoved:
            PadRemoved();
            break;
        default:
            break;
    }
}

void Input::PadButtonPressed(PadButton button) {
    // A controller's events come only while one is plugged in, as the window system sends them.
    if (pad_.ConnectedCount() == 0) {
        return;
    }
    // Set even for a button that maps to nothing. The navigation action and the command are
    // independent: one button may give either, both or neither.
    lastDevice_ = InputDevice::Pad;
    const PadButtonAction action = PadActionOf(button);
    if (action.nav) {
        NavPressed(*action.nav);
    }
    if (action.command) {
        commands_[static_cast<size_t>(*action.command)] = true;
    }
}

void Input::PadAxisMoved(PadAxis axis, float value) {
    if (pad_.ConnectedCount() == 0) {
        return;
    }
    pad_.AxisMoved(axis, value);
    // Reads back the value the gamepad holds after the move, in either direction, so a stick
    // resting slightly off centre does not take over as the last device.
    if (std::fabs(pad_.Axis(axis)) > Gamepad::STICK_DEAD_ZONE) {
        lastDevice_ = InputDevice::Pad;
    }
}

void Input::SetViewport(glm::ivec2 pixels) {
    // At least one pixel each way: ReferencePerPixel divides by the height, which a 0x0 window
    // would make zero.
    viewport_ = glm::max(pixels, glm::ivec2(1));
}

void Input::PointerMoved(glm::vec2 screen) {
    // A NaN or infinity would stay in the position and spoil the drag sum. A press or release that
    // carries one still counts, at the last good position.
    if (!std::isfinite(screen.x) || !std::isfinite(screen.y)) {
        return;
    }
    if (held_) {
        // Several moves in one frame add up: held at x 100, moves to 110 and 125 give 10 + 15 =
        // 25.
        dragDelta_ += screen - screen_;
    }
    screen_ = screen;
}

void Input::PointerPressed(glm::vec2 screen) {
    // Moves while the pointer is not yet held, so the jump to the press point is not counted as a
    // drag.
    PointerMoved(screen);
    lastDevice_ = InputDevice::Pointer;
    // A repeated press while held is no new Down, yet one already reported this frame survives it.
    down_ = !held_ || down_;
    held_ = true;
}

void Input::PointerReleased(glm::vec2 screen) {
    // Moves before the hold ends, so the last stretch still counts as drag. A release with no
    // press before it reports no Up.
    PointerMoved(screen);
    if (held_) {
        up_ = true;
    }
    held_ = false;
}

std::optional<NavAction> NavActionOfKey(Key key) {
    switch (key) {
        case Key::Tab:
            return NavAction::FocusNext;
        case Key::BackTab:
            return NavAction::FocusPrev;
        case Key::Left:
            return NavAction::FocusLeft;
        case Key::Right:
            return NavAction::FocusRight;
        case Key::Up:
            return NavAction::FocusUp;
        case Key::Down:
            return NavAction::FocusDown;
        case Key::Enter:
        case Key::Space:
            return NavAction::Press;
        case Key::Escape:
            return NavAction::Back;
        default:
            return std::nullopt;
    }
}

void Input::KeyPressed(Key key) {
    const auto index = static_cast<size_t>(key);
    if (index >= keys_.size()) {
        return;
    }
    keys_[index] = true;
    lastDevice_ = InputDevice::Keys;
    if (const std::optional<NavAction> action = NavActionOfKey(key)) {
        NavPressed(*action);
    }
}

void Input::NavPressed(NavAction action) {
    const auto index = static_cast<size_t>(action);
    if (index < actions_.size()) {
        actions_[index] = true;
    }
}

float Input::ReferencePerPixel() const {
    return REFERENCE_SIZE.y / static_cast<float>(viewport_.y);
}

glm::vec2 Input::ScreenToReference(glm::vec2 screen) const {
    const float scale = ReferencePerPixel();
    // Only the height sets the scale. In a 1920x960 window a pixel is 2 units, so x = 690 gives
    // (690 - 960) * 2 + 540 = 0, the layout's left edge; pixels further left come out negative.
    return {(screen.x - static_cast<float>(viewport_.x) * 0.5f) * scale + REFERENCE_SIZE.x * 0.5f,
            screen.y * scale};
}

glm::vec2 Input::ReferenceToScreen(glm::vec2 reference) const {
    const float scale = ReferencePerPixel();
    return {(reference.x - REFERENCE_SIZE.x * 0.5f) / scale + static_cast<float>(viewport_.x) * 0.5f,
            reference.y / scale};
}

}  // namespace pawtel
