#include "ui/hud/hud_keys.hpp"

#include <array>
#include <string>

#include "engine/ui/button.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/main_window.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/stats_window.hpp"

namespace pawtel {
namespace {

bool IsBackground(std::string_view name) {
    return name == MainWindow::TYPE_NAME || name == "TopDataWindow" || name == "MsgTipWindow" ||
           name == "LoadingWindow";
}

bool CloseTop(const std::string& name) {
    BaseWindow* window = WindowMgr::Instance().GetWindow(name);
    return window != nullptr && window->OnEscape();
}

bool TapShown(Button* button) {
    if (button == nullptr || !button->IsInteractableInHierarchy()) {
        return false;
    }
    button->Click();
    return true;
}

}  // namespace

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
    static constexpr std::array<Key, 6> KEYS{Key::Escape, Key::Space, Key::Left,
                                             Key::Right,  Key::S,     Key::FullScreen};
    for (Key key : KEYS) {
        if (input.WasPressed(key) && Press(key)) {
            ++handled_;
        }
    }
    // Escape asks Back as well; a Back without it comes from a controller's B.
    if (input.WasAsked(NavAction::Back) && !input.WasPressed(Key::Escape) && Press(Key::Escape)) {
        ++handled_;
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
            return Press(Key::Left);
        case PadCommand::NextHotel:
            return Press(Key::Right);
        case PadCommand::OpenSettings: {
            // Start opens the settings over the hotel and closes them again.
            const std::string* top = TopWindow();
            if (top != nullptr && *top != SettingWindow::TYPE_NAME) {
                return false;
            }
            return Press(Key::Escape);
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
    if (!windows.IsOpen(MainWindow::TYPE_NAME)) {
        return false;
    }
    const std::string* top = TopWindow();
    if (key == Key::Escape) {
        if (top != nullptr) {
            return CloseTop(*top);
        }
        windows.OpenWindow<SettingWindow>();
        return windows.IsOpen(SettingWindow::TYPE_NAME);
    }
    if (top != nullptr) {
        return false;
    }
    if (key == Key::S) {
        windows.OpenWindow<StatsWindow>();
        return windows.IsOpen(StatsWindow::TYPE_NAME);
    }
    MainWindow* hud = MainWindow::Instance();
    if (hud == nullptr || hud->bottomPanelProxy == nullptr) {
        return false;
    }
    const BottomPanelProxy& bottom = *hud->bottomPanelProxy;
    switch (key) {
        case Key::Space:
            return TapShown(bottom.btnCollect);
        case Key::Left:
            return TapShown(bottom.btnPre);
        case Key::Right:
            return TapShown(bottom.btnNext);
        default:
            return false;
    }
}

}  // namespace pawtel
