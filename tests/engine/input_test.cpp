/*
 * Checks the input state that the rest of the engine reads frame by frame: touch, drag, zoom, keys
 * and navigation actions. Events reach Input either by direct calls, which show at once, or
 * through Queue, which BeginFrame plays one step at a time. BeginFrame also ends whatever lasts a
 * single frame, so the order of BeginFrame, events and queries matters in each test. A table test
 * covers the conversion between window pixels and reference units.
 */
#include "engine/services/input.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace pawtel {
namespace {

TEST(Input, MouseIsTouchZeroFrameByFrame) {
    Input input;
    input.SetViewport({540, 960});
    struct Step {
        const char* name;
        enum { None, Move, Press, Release, PressRelease } action;
        glm::vec2 at;
        bool down, held, up;
        glm::vec2 drag;
    };
    // Rows are consecutive frames of one Input, so their order matters: "hold still" and "drag"
    // rely on the press before them.
    const Step steps[] = {
        {"idle", Step::None, {}, false, false, false, {0, 0}},
        {"hover does not drag", Step::Move, {10, 10}, false, false, false, {0, 0}},
        {"press", Step::Press, {100, 200}, true, true, false, {0, 0}},
        {"hold still", Step::None, {}, false, true, false, {0, 0}},
        {"drag", Step::Move, {130, 180}, false, true, false, {30, -20}},
        {"release", Step::Release, {130, 180}, false, false, true, {0, 0}},
        {"after", Step::None, {}, false, false, false, {0, 0}},
        {"click within a frame", Step::PressRelease, {50, 50}, true, false, true, {0, 0}},
    };
    for (const Step& step : steps) {
        input.BeginFrame();
        if (step.action == Step::Move) {
            input.PointerMoved(step.at);
        } else if (step.action == Step::Press) {
            // The pointer jumps from (10, 10) to the press at (100, 200) within the frame. The
            // expected drag of zero shows that dragging is counted from the press and not from
            // where the pointer hovered.
            input.PointerMoved({10, 10});
            input.PointerPressed(step.at);
        } else if (step.action == Step::Release) {
            // Released where the last drag ended, so no movement is left to report for this frame.
            input.PointerReleased(step.at);
        } else if (step.action == Step::PressRelease) {
            input.PointerPressed(step.at);
            // Down and up are both reported while held is already false, so a click shorter than a
            // frame is not lost.
            input.PointerReleased(step.at);
        }
        EXPECT_EQ(input.TouchDown(), step.down) << step.name;
        EXPECT_EQ(input.TouchHeld(), step.held) << step.name;
        EXPECT_EQ(input.TouchUp(), step.up) << step.name;
        EXPECT_EQ(input.DragDelta(), step.drag) << step.name;
    }
    // Junk positions are ignored.
    input.PointerMoved({std::numeric_limits<float>::quiet_NaN(), 5.0f});
    // The last click's position stays whole: the valid y of 5 is dropped together with the x that
    // is not a number.
    EXPECT_EQ(input.TouchScreen(), glm::vec2(50, 50));
}

TEST(Input, ReferenceUnitsFollowTheWindowHeightCentredAcross) {
    struct Case {
        glm::ivec2 viewport;
        glm::vec2 screen;
        glm::vec2 reference;
    };
    // The scale is 1920 over the window height, here 2 for a height of 960, and x is measured from
    // the window's centre, which lies at 540. In the 1280 wide window x = 0 gives (0 - 640) * 2 +
    // 540 = -740, so reference x can be negative.
    const Case cases[] = {
        {{1080, 1920}, {0, 0}, {0, 0}},
        {{540, 960}, {270, 480}, {540, 960}},
        {{540, 960}, {540, 960}, {1080, 1920}},
        // A wider window shows more on both sides of the same centre.
        {{1280, 960}, {640, 0}, {540, 0}},
        {{1280, 960}, {0, 960}, {540 - 1280, 1920}},
    };
    for (const Case& row : cases) {
        Input input;
        input.SetViewport(row.viewport);
        const glm::vec2 reference = input.ScreenToReference(row.screen);
        EXPECT_NEAR(reference.x, row.reference.x, 1e-3f);
        EXPECT_NEAR(reference.y, row.reference.y, 1e-3f);
        const glm::vec2 back = input.ReferenceToScreen(reference);
        EXPECT_NEAR(back.x, row.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, row.screen.y, 1e-3f);
    }
}

TEST(Input, QueuedStepsPlayOneAFrameAndKeysLastAFrame) {
    Input input;
    input.SetViewport({540, 960});
    input.Queue({InputStep::Kind::Press, {270, 900}});
    input.Queue({InputStep::Kind::Move, {280, 880}});
    input.Queue({InputStep::Kind::Release, {280, 880}});
    input.Queue({InputStep::Kind::Wheel, {}, -2});
    input.Queue({InputStep::Kind::Key, {}, 0, Key::S});
    // Direct calls count in the current frame, while the five steps queued above wait for
    // BeginFrame.
    input.KeyPressed(Key::Escape);
    input.Zoom(2);
    EXPECT_TRUE(input.WasPressed(Key::Escape));
    EXPECT_EQ(input.ZoomSteps(), 2);

    // Ends the direct key and zoom, then plays the queued press: (270, 900) at scale 2 is (540,
    // 1800) in reference units.
    input.BeginFrame();
    EXPECT_FALSE(input.WasPressed(Key::Escape));
    EXPECT_EQ(input.ZoomSteps(), 0);
    EXPECT_TRUE(input.TouchDown());
    EXPECT_EQ(input.TouchReference(), glm::vec2(540, 1800));
    input.BeginFrame();
    EXPECT_TRUE(input.TouchHeld());
    // The drag is in window pixels, (280 - 270, 880 - 900), and not in reference units.
    EXPECT_EQ(input.DragDelta(), glm::vec2(10, -20));
    input.BeginFrame();
    EXPECT_TRUE(input.TouchUp());
    EXPECT_FALSE(input.TouchHeld());
    input.BeginFrame();
    EXPECT_EQ(input.ZoomSteps(), -2);
    EXPECT_FALSE(input.TouchUp());
    // Four of the five steps have been played; the key is still waiting.
    EXPECT_TRUE(input.HasQueued());
    input.BeginFrame();
    EXPECT_TRUE(input.WasPressed(Key::S));
    EXPECT_FALSE(input.HasQueued());
    input.BeginFrame();
    EXPECT_FALSE(input.TouchDown() || input.TouchHeld() || input.TouchUp() || input.WasPressed(Key::S));
}

TEST(Input, KeysAskTheNavigationActionsTheyStandFor) {
    struct Case {
        Key key;
        std::optional<NavAction> action;
    };
    const Case cases[] = {
        {Key::Tab, NavAction::FocusNext},
        {Key::BackTab, NavAction::FocusPrev},
        {Key::Left, NavAction::FocusLeft},
        {Key::Right, NavAction::FocusRight},
        {Key::Up, NavAction::FocusUp},
        {Key::Down, NavAction::FocusDown},
        {Key::Enter, NavAction::Press},
        {Key::Space, NavAction::Press},
        {Key::Escape, NavAction::Back},
        {Key::S, std::nullopt},
        {Key::C, std::nullopt},
        {Key::FullScreen, std::nullopt},
    };
    for (const Case& row : cases) {
        // A new Input for each row keeps the actions of one key out of the check of the next.
        Input input;
        input.Queue({InputStep::Kind::Key, {}, 0, row.key});
        input.BeginFrame();
        EXPECT_TRUE(input.WasPressed(row.key));
        // Every action is tried, not just the expected one, so a key that asks a second action
        // fails. This relies on the actions being numbered from 0 up to Count.
        for (size_t i = 0; i < static_cast<size_t>(NavAction::Count); ++i) {
            const auto action = static_cast<NavAction>(i);
            // An empty optional equals no action, so the rows without one demand that the key asks
            // nothing.
            EXPECT_EQ(input.WasAsked(action), row.action == action)
                << static_cast<int>(row.key) << " " << NavActionName(action);
        }
        input.BeginFrame();
        EXPECT_FALSE(row.action && input.WasAsked(*row.action)) << "an action lasts one frame";
    }
}

TEST(Input, AControllerAsksActionsWithoutKeys) {
    Input input;
    // Escape only fills the key's place, since the initialisers go by position and the action
    // comes after it.
    input.Queue({InputStep::Kind::Nav, {}, 0, Key::Escape, NavAction::FocusDown});
    input.BeginFrame();
    EXPECT_TRUE(input.WasAsked(NavAction::FocusDown));
    // Asking an action does not pretend that the key standing for it was pressed.
    EXPECT_FALSE(input.WasPressed(Key::Down));
    EXPECT_EQ(NavActionNamed("down"), NavAction::FocusDown);
    EXPECT_EQ(NavActionNamed("sideways"), std::nullopt);
}

}  // namespace
}  // namespace pawtel
