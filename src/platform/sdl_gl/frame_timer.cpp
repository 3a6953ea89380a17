#include "platform/sdl_gl/frame_timer.hpp"

#include <algorithm>

namespace pawtel {

FrameTimer::FrameTimer(uint64_t countsPerSecond, uint64_t startCount)
    : countsPerSecond_(countsPerSecond > 0 ? static_cast<double>(countsPerSecond) : 1.0),
      lastCount_(startCount) {}

double FrameTimer::Advance(uint64_t nowCount) {
    // A counter that runs backwards (it should not, but some virtual machines do) counts as no time.
    const double counts = nowCount > lastCount_ ? static_cast<double>(nowCount - lastCount_) : 0.0;
    lastCount_ = std::max(lastCount_, nowCount);
    return std::clamp(counts / countsPerSecond_, 0.0, MAX_STEP_SECONDS);
}

}  // namespace pawtel
