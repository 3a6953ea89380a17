/*
 * Tracks from SDL events whether the window is away and whether it has focus; Leave and ComeBack
 * act only when away_ changes and write that change into the poll's FrameEvents.
 */
#include "platform/sdl_gl/window_presence.hpp"

namespace pawtel {

void WindowPresence::Apply(const SDL_Event& event, FrameEvents& events) {
    if (event.type == SDL_QUIT) {
        events.quitRequested = true;
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            Leave(events);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            ComeBack(events);
            break;
        // Focus changes set no flag in events; callers read them through IsFocused.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        default:
            break;
    }
}

void WindowPresence::Leave(FrameEvents& events) {
    if (away_) {
        return;
    }
    away_ = true;
    // A return earlier in this same poll is undone: the loop still believes the window is away.
    if (events.cameBack) {
        events.cameBack = false;
    } else {
        events.left = true;
    }
}

void WindowPresence::ComeBack(FrameEvents& events) {
    if (!away_) {
        return;
    }
    away_ = false;
    // A left set earlier in this poll stays set, so a hide followed by a show reports both.
    events.cameBack = true;
}

}  // namespace pawtel
