#pragma once

#include <string>
#include <string_view>

#include "engine/services/input.hpp"

namespace pawtel {

class BottomPanelProxy;
class Button;

// The keyboard of the desktop game. Tab, Shift+Tab, the arrows, Enter, Space and Escape move and
// press the focus (FocusNav, which a controller drives alike); the rest are shortcuts:
//
//   key      | only the HUD open                 | another window open
//   ---------|-----------------------------------|----------------------------
//   C        | collects (as the collect button)  | nothing
//   S        | opens the statistics              | nothing
//   F11      | full screen on or off (as the settings switch), whatever is open
//
// A controller's B is the Back of the focus, as Escape; its shoulders switch hotels as the
// previous and next hotel buttons do; Start opens the settings over the hotel alone and closes
// them again. The focus starts on the collect point, so Space collects and Left / Right change
// hotel from the start, as they always did. The currency bar, the message tip and the loading
// window never count as open windows here.
class HudKeys {
  public:
    // Every key pressed and navigation action asked this frame.
    static void Apply(const Input& input);
    // One key; false when it did nothing.
    static bool Press(Key key);
    // One controller command; false when it did nothing.
    static bool Command(PadCommand command);
    // Keys that did something since the start, so a script can tell whether its key was taken.
    static long Handled() { return handled_; }
    // The window Escape closes now: the last opened that does not belong to the background.
    static const std::string* TopWindow();
    // The HUD's own windows, which Escape never closes.
    static bool IsBackground(std::string_view name);

  private:
    // Presses a button of the bottom bar, with no other window open.
    static bool TapHud(Button* BottomPanelProxy::*control);

    static inline long handled_ = 0;
};

}  // namespace pawtel
