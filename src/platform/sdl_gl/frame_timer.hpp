#pragma once

#include <cstdint>

namespace pawtel {

// Turns performance-counter readings into frame steps. A stall (a dragged window, a debugger
// break) would otherwise hand the models one giant step, so each step is clamped.
class FrameTimer {
  public:
    static constexpr double MAX_STEP_SECONDS = 0.25;

    FrameTimer(uint64_t countsPerSecond, uint64_t startCount);

    // Seconds since the previous call (or since construction), in [0, MAX_STEP_SECONDS].
    double Advance(uint64_t nowCount);

  private:
    double countsPerSecond_;
    uint64_t lastCount_;
};

}  // namespace pawtel
