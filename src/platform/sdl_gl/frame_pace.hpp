#pragma once

namespace pawtel {

// How long the window lets each frame last. A window in front of the player runs at the display's
// rate (vsync), or at 60 frames a second where there is none; one in the background is still
// watched but not played with, so a few frames a second show it moving; the start-up's loading
// steps wait for nothing, and only those that come a display frame after the last one shown are
// drawn (the loading screen stays as it is meanwhile). A frame whose picture is the one on show
// is not presented: the window sleeps out its slot instead, or until an event comes. A minimised
// or hidden window draws no frame at all and only wakes for events (AWAY_WAKE_SECONDS at the
// longest).
struct FramePace {
    static constexpr double FRONT_SECONDS = 1.0 / 60.0;
    static constexpr double BACKGROUND_SECONDS = 1.0 / 12.0;
    static constexpr double AWAY_WAKE_SECONDS = 0.25;
    // The least a frame that showed nothing new lasts, however soon an event comes.
    static constexpr double EARLIEST_WAKE_SECONDS = FRONT_SECONDS / 4.0;

    bool uncapped = false;
    bool focused = true;
    bool vsync = false;

    // Seconds a frame must last, counted from the end of the previous one; 0 when nothing need be
    // waited for besides what the swap itself waits.
    double SlotSeconds() const;
    // Whether this frame is drawn, given the seconds since the last frame shown (none yet: drawn).
    bool Draws(double secondsSinceShown) const;
    // The swap interval asked of the GL context: vsync only for a capped frame in front.
    int SwapInterval() const;
    // Seconds a frame that shows nothing new lasts, counted from the end of the previous one: no
    // swap waits for the display then, so its whole slot is slept (events wake it sooner).
    double IdleSeconds() const;
};

}  // namespace pawtel
