/*
 * Checks that a haptic pulse becomes a short shake of the window, or a log line where there is no
 * window. The settings come in as callbacks, one for vibration and one for reduced motion, and the
 * shake runs on the clock installed in Services. That clock is a local of each test, so it is
 * taken out again before the test ends.
 */
#include "platform/desktop_haptics.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

TEST(DesktopHaptics, APulseShakesTheWindowOrLogsHeadlessOnlyWithVibrationOn) {
    ManualClock clock(100.0);
    Services::SetClock(&clock);
    RecordingLogSink log;
    ScopedLogSink installed(&log);
    bool vibration = false;
    const auto fullMotion = [] { return false; };

    DesktopHaptics headless([&] { return vibration; }, fullMotion, false);
    headless.Play(HapticKind::LightImpact);
    EXPECT_FALSE(log.Contains("Haptics: light pulse"));
    // The callback holds vibration by reference and Play asks it anew, so the same object follows
    // the change.
    vibration = true;
    headless.Play(HapticKind::LightImpact);
    EXPECT_EQ(log.Count("Haptics: light pulse"), 1u);

    DesktopHaptics window([&] { return vibration; }, fullMotion, true);
    window.Play(HapticKind::LightImpact);
    // A quarter into the shake; the second advance brings it to 1.25 times its length, past the
    // end.
    clock.Advance(DesktopHaptics::SHAKE_SECONDS / 4.0);
    const DesktopHaptics::Offset during = window.ShakeOffset();
    EXPECT_GT(during.x * during.x + during.y * during.y, 0.0f);
    EXPECT_LE(std::abs(during.x), DesktopHaptics::SHAKE_PIXELS);
    clock.Advance(DesktopHaptics::SHAKE_SECONDS);
    EXPECT_EQ(window.ShakeOffset().x, 0.0f);
    EXPECT_EQ(window.ShakeOffset().y, 0.0f);
    Services::SetClock(nullptr);
}

TEST(DesktopHaptics, APulseLeavesTheCameraStillWhileMotionIsReduced) {
    ManualClock clock(100.0);
    Services::SetClock(&clock);
    // Vibration is on and there is a window, so reduced motion alone keeps the offset at zero.
    DesktopHaptics window([] { return true; }, [] { return true; }, true);
    window.Play(HapticKind::LightImpact);
    clock.Advance(DesktopHaptics::SHAKE_SECONDS / 4.0);
    EXPECT_EQ(window.ShakeOffset().x, 0.0f);
    EXPECT_EQ(window.ShakeOffset().y, 0.0f);
    Services::SetClock(nullptr);
}

}  // namespace
}  // namespace pawtel
