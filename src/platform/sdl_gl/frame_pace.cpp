/*
 * Turns the uncapped, focused and vsync flags into waiting times and a swap interval; uncapped
 * outranks the other two.
 */
#include "platform/sdl_gl/frame_pace.hpp"

namespace pawtel {

double FramePace::SlotSeconds() const {
    if (uncapped) {
        return 0.0;
    }
    if (!focused) {
        return BACKGROUND_SECONDS;
    }
    return vsync ? 0.0 : FRONT_SECONDS;
}

bool FramePace::Draws(double secondsSinceShown) const {
    // Capped frames are always drawn; uncapped ones coming sooner than 1/60 second are skipped.
    return !uncapped || secondsSinceShown >= FRONT_SECONDS;
}

double FramePace::IdleSeconds() const {
    if (uncapped) {
        return 0.0;
    }
    return focused ? FRONT_SECONDS : BACKGROUND_SECONDS;
}

int FramePace::SwapInterval() const {
    return vsync && !uncapped && focused ? 1 : 0;
}

}  // namespace pawtel
