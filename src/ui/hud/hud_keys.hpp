#pragma once

#include <string>

#include "engine/services/input.hpp"

namespace pawtel {

// The keyboard of the desktop game:
//
//   key      | only the HUD open                 | another window open
//   ---------|-----------------------------------|----------------------------
//   Escape   | opens the settings                | closes the top window
//   Space    | collects (as the collect button)  | nothing
//   Left     | previous factory (as its button)  | nothing
//   Right    | next factory (as its button)      | nothing
//   S        | opens the statistics              | nothing
//   F11      | full screen on or off (as the settings switch), whatever is open
//
// A controller's B does what Escape does; its shoulders do what Left and Right do; Start opens
// the settings over the hotel alone and closes them again.
//
// The currency bar, the message tip and the loading window never count as open windows here.
class HudKeys {
  public:
    // Every key pressed this frame.
    static void Apply(const Input& input);
    // One key; false when it did nothing.
    static bool Press(Key key);
    static bool Command(PadCommand command);
    // Keys that did something since the start, so a script can tell whether its key was taken.
    static long Handled() { return handled_; }
    // The window Escape closes now: the last opened that does not belong to the background.
    static const std::string* TopWindow();

  private:
    static inline long handled_ = 0;
};

}  // namespace pawtel
