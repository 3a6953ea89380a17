#pragma once

#include <cstdint>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "progression/tip_mgr.hpp"
#include "ui/framework/base_window.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {

// The base of the tip windows. The tip manager holds what each tip window shows (the tip, and
// for a gift or chest the reward fixed when it opened); the window is its view. Every way of
// closing the window hands the tip back to its group, and a new opening of the same window
// (a new ticket) refreshes it.
template <class T, TipWindowKind KIND>
class TipInfoWindow : public BaseWindowWrapper<T> {
  public:
    static constexpr TipWindowKind Kind = KIND;

    // Opens the window on the tip; without a tip the manager logs its error and it stays closed.
    static void OpenWindow(TipInfo* tip, int factoryID = 0) {
        if (TipMgr::Instance().OpenTip(KIND, tip, factoryID)) {
            WindowMgr::Instance().OpenWindow<T>();
        }
    }

    static const TipOpening& Opening() { return TipMgr::Instance().Opening(KIND); }

    void InitCtrl() override {
        GameObject& window = *this->gameObject();
        btnClose = FindControl<Button>(window, "Root/BG/btnClose");
        btnOK = FindControl<Button>(window, "Root/BG/btnOK");
        txtTitle = FindControl<Text>(window, TitlePath());
        txtBtn = FindControl<Text>(window, "Root/BG/btnOK/Text");
        imgIcon = FindControl<Image>(window, "Root/BG/icon");
    }

    std::string_view MissingData() const override { return tipInfo == nullptr ? "its tip" : ""; }

    void OnPreOpen() override {
        shownTicket = Opening().ticket;
        tipInfo = Opening().tip;
        Refresh();
    }

    void InitMsg() override {
        OnTap(btnClose, [this] { OnCloseClick(); });
        OnTap(btnOK, [this] { OnOKClick(); });
    }

    void ClearMsg() override {
        BaseWindow::ClearMsg();
        ClearTap(btnClose);
        ClearTap(btnOK);
    }

    void OnPreClose() override {
        TipMgr::Instance().CloseTip(KIND);
        tipInfo = nullptr;
    }

    // Follows the manager: another tip opened in this window is shown at once.
    void Update() override {
        BaseWindow::Update();
        if (this->hasOpen && Opening().tip != nullptr && Opening().ticket != shownTicket) {
            OnPreOpen();
        }
    }

    virtual void Refresh() = 0;
    // Where the window's title text sits in its template.
    virtual std::string_view TitlePath() const { return "Root/BG/title"; }
    void OnLangChange() override { Refresh(); }
    virtual void OnOKClick() { this->CloseWindow(); }
    virtual void OnCloseClick() { this->CloseWindow(); }

    Button* btnClose = nullptr;
    Button* btnOK = nullptr;
    Text* txtTitle = nullptr;
    Text* txtBtn = nullptr;
    Image* imgIcon = nullptr;
    TipInfo* tipInfo = nullptr;
    uint32_t shownTicket = 0;
};

}  // namespace pawtel
