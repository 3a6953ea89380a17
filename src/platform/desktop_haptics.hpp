#pragma once

#include <functional>
#include <utility>

#include "engine/services/haptics.hpp"

namespace pawtel {

// A desktop has no vibration motor: a light pulse shakes the camera briefly in the window and
// writes a log line headless. Nothing is played while the vibration switch (read through
// vibrationOn at every pulse) is off, and the window never shakes while the player asks for less
// motion (motionReduced, read at every pulse).
class DesktopHaptics : public Haptics {
  public:
    static constexpr double SHAKE_SECONDS = 0.15;
    // Largest offset of the shake, in reference pixels (the UI's 1080x1920 frame).
    static constexpr float SHAKE_PIXELS = 12.0f;

    struct Offset {
        float x = 0.0f;
        float y = 0.0f;
    };

    DesktopHaptics(std::function<bool()> vibrationOn, std::function<bool()> motionReduced, bool hasWindow)
        : vibrationOn_(std::move(vibrationOn)),
          motionReduced_(std::move(motionReduced)),
          hasWindow_(hasWindow) {}

    void Play(HapticKind kind) override;
    // Where the camera stands off its place now, by the clock; zero when no shake runs. The
    // window's camera adds it to its position every frame.
    Offset ShakeOffset() const;

  private:
    std::function<bool()> vibrationOn_;
    std::function<bool()> motionReduced_;
    bool hasWindow_;
    double shakeEnd_ = -1.0;
};

}  // namespace pawtel
