/*
 * Checks how controller input turns into navigation actions, commands, zoom steps and panning. The
 * button test goes through the plain mapping from button to action and its names. The stick and
 * trigger tests drive a bare Gamepad: they set axes, then call Step with an absolute time in
 * seconds, so repeats can be checked to the frame without a clock. The last test goes through
 * Input, where a queued plug or unplug takes effect at the next BeginFrame, and it moves the
 * shared Time forward by hand.
 */
#include "engine/services/gamepad.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/services/input.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

TEST(Gamepad, EachButtonAsksItsAction) {
    struct Case {
        PadButton button;
        std::optional<NavAction> nav;
        std::optional<PadCommand> command;
    };
    const Case cases[] = {
        {PadButton::A, NavAction::Press, std::nullopt},
        {PadButton::B, NavAction::Back, std::nullopt},
        {PadButton::DpadUp, NavAction::FocusUp, std::nullopt},
        {PadButton::DpadDown, NavAction::FocusDown, std::nullopt},
        {PadButton::DpadLeft, NavAction::FocusPrev, std::nullopt},
        {PadButton::DpadRight, NavAction::FocusNext, std::nullopt},
        {PadButton::LeftShoulder, std::nullopt, PadCommand::PreviousHotel},
        {PadButton::RightShoulder, std::nullopt, PadCommand::NextHotel},
        {PadButton::Start, std::nullopt, PadCommand::OpenSettings},
        {PadButton::X, std::nullopt, std::nullopt},
        {PadButton::Y, std::nullopt, std::nullopt},
        {PadButton::Back, std::nullopt, std::nullopt},
    };
    // The loop alone would pass over a button missing from the table, so the row count is held
    // against the enum's own count.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(PadButton::Count)) << "every button has its row";
    for (const Case& row : cases) {
        const PadButtonAction action = PadActionOf(row.button);
        EXPECT_EQ(action.nav, row.nav) << PadButtonName(row.button);
        EXPECT_EQ(action.command, row.command) << PadButtonName(row.button);
        // Going to the name and back also catches two buttons sharing one name, since at most one
        // of them could be found again.
        EXPECT_EQ(PadButtonNamed(PadButtonName(row.button)), row.button);
    }
    EXPECT_EQ(PadButtonNamed("z"), std::nullopt);
    EXPECT_EQ(PadAxisNamed("righttrigger"), PadAxis::RightTrigger);
    EXPECT_EQ(PadAxisNamed("wheel"), std::nullopt);
}

// The frames, 1/60 s apart, on which a held input fired over `seconds`.
template <typename Fired>
std::vector<int> FiringFrames(Gamepad& pad, double seconds, Fired fired) {
    std::vector<int> frames;
    // Frame 0 is stepped at time 0, so an input that fires as soon as it is held is counted as
    // well.
    for (int frame = 0; frame * (1.0 / 60.0) <= seconds; ++frame) {
        if (fired(pad.Step(frame / 60.0))) {
            frames.push_back(frame);
        }
    }
    return frames;
}

TEST(Gamepad, TheLeftStickStepsOutsideItsDeadZoneAndRepeatsWhileHeld) {
    struct Case {
        const char* name;
        float x;
        float y;
        std::optional<NavAction> step;
    };
    // Positive y is down. On a slanted push the axis tilted further decides: (0.4, -0.8) goes up
    // and (0.6, 0.5) goes right.
    const Case cases[] = {
        {"a drift inside the dead zone", 0.3f, -0.2f, std::nullopt},
        {"pushed left", -0.9f, 0.1f, NavAction::FocusPrev},
        {"pushed up, a little slanted", 0.4f, -0.8f, NavAction::FocusUp},
        {"pushed down", 0.0f, 1.0f, NavAction::FocusDown},
        {"pushed right", 0.6f, 0.5f, NavAction::FocusNext},
    };
    for (const Case& row : cases) {
        // A new pad for each row, so that no repeat timing carries over from the stick held in the
        // row before.
        Gamepad pad;
        pad.Connected();
        pad.AxisMoved(PadAxis::LeftX, row.x);
        pad.AxisMoved(PadAxis::LeftY, row.y);
        std::optional<NavAction> asked;
        const std::vector<int> frames = FiringFrames(pad, 1.0, [&](const Gamepad::Repeats& repeats) {
            // Keeps the last step fired, as the frames between two repeats ask for none and would
            // otherwise clear it.
            asked = repeats.step ? repeats.step : asked;
            return repeats.step.has_value();
        });
        EXPECT_EQ(asked, row.step) << row.name;
        if (!row.step) {
            EXPECT_TRUE(frames.empty()) << row.name;
            continue;
        }
        // At once, then after the delay every repeat period: 0, 0.45, 0.6, 0.75, 0.9 s.
        EXPECT_EQ(frames, (std::vector<int>{0, 27, 36, 45, 54})) << row.name;
    }
}

TEST(Gamepad, TriggersZoomAStepAndRepeatWhileTheRightStickPansBeyondItsDeadZone) {
    Gamepad pad;
    pad.Connected();
    pad.AxisMoved(PadAxis::RightTrigger, 0.4f);
    EXPECT_EQ(pad.Step(0.0).zoomSteps, 0) << "not pressed far enough";
    pad.AxisMoved(PadAxis::RightTrigger, 1.0f);
    EXPECT_EQ(pad.Step(0.1).zoomSteps, 1);
    // Only 0.1 s after the first step, which is still within the repeat delay.
    EXPECT_EQ(pad.Step(0.2).zoomSteps, 0);
    // The delay runs from the step fired at 0.1, and a repeat falling exactly on its end already
    // fires.
    EXPECT_EQ(pad.Step(0.1 + Gamepad::REPEAT_DELAY).zoomSteps, 1);
    pad.AxisMoved(PadAxis::LeftTrigger, 1.0f);
    EXPECT_EQ(pad.Step(1.0).zoomSteps, 0) << "both triggers cancel out";
    pad.AxisMoved(PadAxis::RightTrigger, 0.0f);
    // With the right trigger let go, the left one still held counts alone and zooms the other way.
    EXPECT_EQ(pad.Step(1.1).zoomSteps, -1);

    EXPECT_EQ(pad.Pan(), glm::vec2(0.0f));
    pad.AxisMoved(PadAxis::RightX, 0.2f);
    EXPECT_EQ(pad.Pan(), glm::vec2(0.0f)) << "inside the dead zone";
    pad.AxisMoved(PadAxis::RightX, 1.0f);
    // The axes are limited one by one: -5 becomes -1, and the diagonal (1, -1) is not shortened to
    // length 1.
    pad.AxisMoved(PadAxis::RightY, -5.0f);
    EXPECT_EQ(pad.Pan(), glm::vec2(1.0f, -1.0f)) << "full tilt, out-of-range values held at the end";
}

TEST(Gamepad, UnpluggedItLetsGoOfEverythingHeldAndInputIgnoresItsEvents) {
    // Time is shared by the whole test program, so it is reset here for a known start and again at
    // the end for the tests that follow.
    Time::ResetForTest();
    Input input;
    // One press comes before the frame begins and one during it; without a controller neither may
    // ask anything or change the last device.
    input.PadButtonPressed(PadButton::B);
    input.BeginFrame();
    input.PadButtonPressed(PadButton::B);
    EXPECT_FALSE(input.WasAsked(NavAction::Back)) << "no controller, no events";
    EXPECT_EQ(input.LastDevice(), InputDevice::Pointer);

    input.Queue({InputStep::Kind::PadAdded});
    input.BeginFrame();
    EXPECT_EQ(input.Pad().ConnectedCount(), 1);
    input.PadButtonPressed(PadButton::B);
    input.PadButtonPressed(PadButton::RightShoulder);
    EXPECT_TRUE(input.WasAsked(NavAction::Back));
    EXPECT_TRUE(input.WasCommanded(PadCommand::NextHotel));
    EXPECT_EQ(input.LastDevice(), InputDevice::Pad);
    input.PadAxisMoved(PadAxis::RightX, 1.0f);
    input.PadAxisMoved(PadAxis::LeftY, 1.0f);
    // This one call drops the button presses of the last frame and turns the left stick, still
    // held, into a step down.
    input.BeginFrame();
    EXPECT_FALSE(input.WasCommanded(PadCommand::NextHotel)) << "a press lasts a frame";
    EXPECT_TRUE(input.WasAsked(NavAction::FocusDown));
    EXPECT_GT(input.PadPan().x, 0.0f);

    input.Queue({InputStep::Kind::PadRemoved});
    input.BeginFrame();
    EXPECT_EQ(input.Pad().ConnectedCount(), 0);
    EXPECT_EQ(input.PadPan(), glm::vec2(0.0f)) << "the pan stops with the controller gone";
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty frames make one second, well past the 0.45 s repeat delay, so a stick still
        // counted as held would show up here.
        Time::BeginFrame(1.0f / 60.0f);
        input.BeginFrame();
        EXPECT_FALSE(input.WasAsked(NavAction::FocusDown)) << "no stick repeats after the removal";
    }
    // The count has to stop at 0 and not go down to -1.
    input.Queue({InputStep::Kind::PadRemoved});
    input.BeginFrame();
    EXPECT_EQ(input.Pad().ConnectedCount(), 0) << "a second removal is harmless";
    input.KeyPressed(Key::Tab);
    EXPECT_EQ(input.LastDevice(), InputDevice::Keys);
    Time::ResetForTest();
}

}  // namespace
}  // namespace pawtel
