#include "platform/desktop_haptics.hpp"

#include <cmath>
#include <numbers>

#include "engine/services/log.hpp"
#include "engine/services/services.hpp"

namespace pawtel {
namespace {

// Oscillations of the camera during one shake.
constexpr double SHAKE_WAVES = 3.0;

}  // namespace

void DesktopHaptics::Play(HapticKind) {
    if (vibrationOn_ && !vibrationOn_()) {
        return;
    }
    if (!hasWindow_) {
        Log::Info("Haptics: light pulse");
        return;
    }
    if (motionReduced_ && motionReduced_()) {
        return;
    }
    shakeEnd_ = Services::GetClock().NowUtcSeconds() + SHAKE_SECONDS;
}

DesktopHaptics::Offset DesktopHaptics::ShakeOffset() const {
    const double left = shakeEnd_ - Services::GetClock().NowUtcSeconds();
    if (left <= 0.0 || left > SHAKE_SECONDS) {
        return {};
    }
    // Dies away linearly; x and y out of phase so the camera moves round, not along a line.
    const double fade = left / SHAKE_SECONDS;
    const double phase = (1.0 - fade) * SHAKE_WAVES * 2.0 * std::numbers::pi;
    const double pixels = static_cast<double>(SHAKE_PIXELS) * fade;
    return {static_cast<float>(pixels * std::sin(phase)), static_cast<float>(pixels * std::cos(phase))};
}

}  // namespace pawtel
