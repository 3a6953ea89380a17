#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pawtel {

// What a player asks of the keyboard focus, whatever device says it: the keyboard (Tab,
// Shift+Tab, the arrows, Enter, Space, Escape) and a game controller feed the same actions into
// the frame input, and the focus reads only these.
//
//   FocusNext / FocusPrev     the next / previous control in the window's declared order
//   FocusLeft ... FocusDown   a step in that direction (in the hotel view: between rooms)
//   Press                     presses the focused control, as a click on it does
//   Back                      closes the top window (with none open: opens the settings)
enum class NavAction { FocusNext, FocusPrev, FocusLeft, FocusRight, FocusUp, FocusDown, Press, Back, Count };

inline constexpr std::array<std::string_view, static_cast<size_t>(NavAction::Count)> NAV_ACTION_NAMES{
    "next", "prev", "left", "right", "up", "down", "press", "back"};

constexpr std::string_view NavActionName(NavAction action) {
    return NAV_ACTION_NAMES[static_cast<size_t>(action)];
}

constexpr std::optional<NavAction> NavActionNamed(std::string_view name) {
    for (size_t i = 0; i < NAV_ACTION_NAMES.size(); ++i) {
        if (NAV_ACTION_NAMES[i] == name) {
            return static_cast<NavAction>(i);
        }
    }
    return std::nullopt;
}

}  // namespace pawtel
