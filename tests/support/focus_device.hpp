#pragma once

#include <string>

#include "support/player_session.hpp"

namespace pawtel::testing {

// The HUD's controls the focus walks to, by their paths on screen.
inline constexpr const char* COLLECT = "MainWindow/Root/Bottom/btnCollect";
inline constexpr const char* RESEARCH = "MainWindow/Root/Bottom/btnUpgrade";
inline constexpr const char* MISSIONS = "MainWindow/Root/Bottom/btnMisson";
inline constexpr const char* BUILD = "MainWindow/Root/FloorPanel/UnlockRoot/Lock/btnUpgrade";
inline constexpr const char* FIRST_RESEARCH =
    "UpgradeWindow/Root/BG/commonList/Content/UpgradeItem_1/BG/btnUpgrade";
// More steps than any window has stops.
inline constexpr int LONGEST_ORDER = 60;

// One device that moves the focus, as the script lines a player's hands give with it. `next` and
// `previous` walk the window's order and lead off the hotel's room column; `up` and `down` walk
// that column.
struct FocusDevice {
    const char* name;
    const char* next;
    const char* previous;
    const char* up;
    const char* down;
    const char* press;
    const char* back;
    // What the device needs before its first press (nothing for the keyboard).
    const char* plugIn;
};

inline const FocusDevice KEYBOARD{"keyboard", "key tab",   "key shift+tab", "key up",
                                  "key down", "key enter", "key escape",    ""};
inline const FocusDevice CONTROLLER{"controller", "pad dpright", "pad dpleft", "pad dpup",
                                    "pad dpdown", "pad a",       "pad b",      "pad connect"};

// Where the ring is, as the player sees it: a control's path or "floor N" (empty with none).
std::string FocusAt(PlayerSession& player);
// A line of the device's, which must be taken.
void Give(PlayerSession& player, const std::string& line);
// `next` until the ring is on the control, as a player watching the ring would.
bool StepTo(PlayerSession& player, const FocusDevice& device, const std::string& path);
// `up` or `down` the hotel's room column until the ring is on this stop.
bool WalkRoomsTo(PlayerSession& player, const std::string& stop, const char* direction);
// `next` to the hotel's room column (one stop of the HUD), then up or down it to this stop.
bool GoToRoomStop(PlayerSession& player, const FocusDevice& device, const std::string& stop,
                  const char* direction);

// A new player's first half hour with this device alone: the free room, collecting, a level for
// room 1, the first mission's diamonds, a research level and the second room, the milestones of
// the mouse's run, checked as they come.
void PlayAFirstHalfHour(PlayerSession& player, const FocusDevice& device);

}  // namespace pawtel::testing
