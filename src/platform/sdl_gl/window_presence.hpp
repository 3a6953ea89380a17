#pragma once

#include <SDL.h>

#include "engine/services/backend.hpp"

namespace pawtel {

// Turns SDL events into the loop's leave / come-back transitions. Only minimising or hiding the
// window leaves; keyboard focus only sets how often the window is drawn (IsFocused: true until
// the window system says it lost the focus). Each transition is reported once, however
// many times SDL repeats it. When several happen between two polls, the flags describe the net
// change against what the loop believed at the start of the poll:
//
//   start    events in one poll        reported
//   present  hide                      left
//   present  hide, show                left + cameBack (handle left first)
//   present  hide, show, hide          left
//   away     show                      cameBack
//   away     show, hide                nothing
class WindowPresence {
  public:
    void Apply(const SDL_Event& event, FrameEvents& events);
    bool IsAway() const { return away_; }
    bool IsFocused() const { return focused_; }

  private:
    void Leave(FrameEvents& events);
    void ComeBack(FrameEvents& events);

    bool away_ = false;
    bool focused_ = true;
};

}  // namespace pawtel
