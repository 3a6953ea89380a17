/*
 * Routes one frame's input over the hotel: navigation goes to FocusNav, three shortcut keys to
 * Press and controller commands to Command. Press and Command report whether they did something,
 * and Apply adds that up in handled_. Apart from the full screen key, what they may do depends on
 * TopWindow, which looks past the background windows in openList.
 */
#include "ui/hud/hud_keys.hpp"

#include <array>
#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/ui_system.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/bottom_panel_proxy.hpp"
#include "ui/hud/focus_nav.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/stats_window.hpp"

namespace pawtel {

bool HudKeys::IsBackground(std::string_view name) {
    return name == MainWindow::TYPE_NAME || name == "TopDataWindow" || name == "MsgTipWindow" ||
           name == "LoadingWindow";
}

// Null means that nothing but background windows is open. The result points into openList itself,
// so use it before a window opens or closes.
const std::string* HudKeys::TopWindow() {
    const std::vector<std::string>& open = WindowMgr::Instance().openList;
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (!IsBackground(*it)) {
            return &*it;
        }
    }
    return nullptr;
}

void HudKeys::Apply(const Input& input) {
    handled_ += FocusNav::Instance().Apply(input);
    static constexpr std::array<Key, 3> KEYS{Key::C, Key::S, Key::FullScreen};
    for (Key key : KEYS) {
        if (input.WasPressed(key) && Press(key)) {
            ++handled_;
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(PadCommand::Count); ++i) {
        if (input.WasCommanded(static_cast<PadCommand>(i)) && Command(static_cast<PadCommand>(i))) {
            ++handled_;
        }
    }
}

bool HudKeys::Command(PadCommand command) {
    switch (command) {
        case PadCommand::PreviousHotel:
        case PadCommand::NextHotel:
            return TapHud(command == PadCommand::PreviousHotel ? &BottomPanelProxy::btnPre
                                                               : &BottomPanelProxy::btnNext);
        case PadCommand::OpenSettings: {
            // Start opens the settings over the hotel and closes them again, as Back does there.
            const std::string* top = TopWindow();
            // Back closes whatever window is on top, so Start gives way to any window but the
            // settings.
            if (top != nullptr && *top != SettingWindow::TYPE_NAME) {
                return false;
            }
            return FocusNav::Instance().Ask(NavAction::Back);
        }
        default:
            return false;
    }
}

bool HudKeys::Press(Key key) {
    if (key == Key::FullScreen) {
        return SettingWindow::ToggleFullScreen();
    }
    WindowMgr& windows = WindowMgr::Instance();
    // A null TopWindow does not prove that the hotel is showing: with LoadingWindow alone open it
    // is null too.
    if (!windows.IsOpen(MainWindow::TYPE_NAME)) {
        return false;
    }
    if (TopWindow() != nullptr) {
        return false;
    }
    if (key == Key::S) {
        windows.OpenWindow<StatsWindow>();
        // Asks again after opening, so that a window that did not open is not counted as handled.
        return windows.IsOpen(StatsWindow::TYPE_NAME);
    }
    return key == Key::C && TapHud(&BottomPanelProxy::btnCollect);
}

// Tests TopWindow itself because Command comes here for the hotel buttons without having looked,
// while Press already has.
bool HudKeys::TapHud(Button* BottomPanelProxy::*control) {
    const MainWindow* hud = MainWindow::Instance();
    if (hud == nullptr || hud->bottomPanelProxy == nullptr || TopWindow() != nullptr) {
        return false;
    }
    Button* button = (*hud->bottomPanelProxy).*control;
    return button != nullptr && UiSystem::Instance().KeyPress(*button);
}

}  // namespace pawtel
