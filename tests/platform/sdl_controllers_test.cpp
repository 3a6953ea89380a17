#include "platform/sdl_gl/sdl_controllers.hpp"

#include <gtest/gtest.h>

namespace pawtel {
namespace {

// Hands every pending SDL event to the controllers, as the window's frame does.
void Pump(SdlControllers& controllers, Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        controllers.Apply(event, input);
    }
    controllers.EndEvents();
}

InputStep Step(InputStep::Kind kind) {
    InputStep step;
    step.kind = kind;
    return step;
}

// A controller plugged in mid-run is opened and its buttons and sticks reach the input; pulled out,
// it is closed, and a second removal or one of a device never opened changes nothing.
TEST(SdlControllers, AControllerPluggedInAndOutMidRunReachesTheInputAndLeavesNothingHeld) {
    SdlControllers controllers;
    if (!controllers.Init()) {
        GTEST_SKIP() << "no controller subsystem here";
    }
    Input input;
    controllers.PlayScripted(Step(InputStep::Kind::PadAdded));
    Pump(controllers, input);
    ASSERT_EQ(input.Pad().ConnectedCount(), 1);

    InputStep b = Step(InputStep::Kind::PadButton);
    b.padButton = PadButton::B;
    input.BeginFrame();
    controllers.PlayScripted(b);
    Pump(controllers, input);
    EXPECT_TRUE(input.WasAsked(NavAction::Back));
    input.BeginFrame();
    controllers.PlayScripted(b);
    Pump(controllers, input);
    EXPECT_TRUE(input.WasAsked(NavAction::Back)) << "the same button twice in a row is two presses";

    InputStep stick = Step(InputStep::Kind::PadAxis);
    stick.padAxis = PadAxis::RightX;
    stick.padValue = 1.0f;
    controllers.PlayScripted(stick);
    Pump(controllers, input);
    EXPECT_GT(input.PadPan().x, 0.9f);

    controllers.PlayScripted(Step(InputStep::Kind::PadRemoved));
    Pump(controllers, input);
    EXPECT_EQ(input.Pad().ConnectedCount(), 0);
    EXPECT_EQ(input.PadPan(), glm::vec2(0.0f));

    SDL_Event stray{};
    stray.type = SDL_CONTROLLERDEVICEREMOVED;
    stray.cdevice.which = 12345;
    controllers.Apply(stray, input);
    controllers.PlayScripted(Step(InputStep::Kind::PadRemoved));
    Pump(controllers, input);
    EXPECT_EQ(input.Pad().ConnectedCount(), 0);
}

}  // namespace
}  // namespace pawtel
