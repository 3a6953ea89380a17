/*
 * Runs the top of the HUD: it wires the buttons, writes the boost bar, the held boost and the
 * hotel's name, and opens and closes the three panels of the left column. OnOpen draws everything
 * once and then registers for the messages that redraw single parts; OnClose undoes the wiring.
 * The boost countdown has no message, so Update polls it each frame and rewrites it only when the
 * shown values differ. The new-floor button also depends on a camera query that has to be
 * installed through SetClosestQuery beforehand.
 */
#include "ui/hud/top_panel_proxy.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/send.hpp"
#include "engine/services/missing_hook.hpp"
#include "model/factory_mgr.hpp"
#include "progression/boost_info.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/boost_timer.hpp"
#include "refdata/ref_boost.hpp"
#include "refdata/ref_world.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/boost_window.hpp"
#include "ui/progression/spin_window.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {
namespace {

// Passes a missing panel on as null, so the members below can be built before the constructor's
// body checks for one.
GameObject* Child(GameObject* panel, std::string_view path) {
    return panel != nullptr ? panel->Find(path) : nullptr;
}

}  // namespace

TopPanelProxy::TopPanelProxy(GameObject* panel)
    : go(panel),
      timePanelProxy(Child(panel, "LeftPanel/TimeProgress")),
      ceoPanelProxy(Child(panel, "LeftPanel/CEO")),
      tipPanelProxy(Child(panel, "LeftPanel/Tip")) {
    if (go != nullptr) {
        btnSpin = FindControl<Button>(*go, "btnSpin");
        btnMultiple = FindControl<Button>(*go, "btnMultiple");
        txtMultiple = FindControl<Text>(*go, "btnMultiple/txtMultiple");
        btnNewFloor = FindControl<Button>(*go, "btnNewFloor");
        btnBackpack = FindControl<Button>(*go, "btnBackpack");
        txtBackpack = FindControl<Text>(*go, "btnBackpack/txtBackpack");
        txtHotel = FindControl<Text>(*go, "txtHotel");
    }
}

// The current state is drawn here because the messages registered below report only later changes.
void TopPanelProxy::OnOpen() {
    tipPanelProxy.SetData();
    ceoPanelProxy.SetData();
    timePanelProxy.SetData();
    RefreshNewFloorTip();
    RefreshBoost();
    RefreshBackpack();
    RefreshHotelName();
    OnTap(btnSpin, [] { WindowMgr::Instance().OpenWindow<SpinWindow>(); });
    OnTap(btnMultiple, [] { WindowMgr::Instance().OpenWindow<BoostWindow>(); });
    OnTap(btnNewFloor, [] { Send::SendMsg(SendType::CameraToLastLockFloor); });
    OnTap(btnBackpack, [] {
        // The boost is looked up at the moment of the tap, not when the button is wired, so an
        // emptied backpack makes the tap do nothing.
        if (BoostInfo* held = HeldBoost()) {
            held->Use(1);
        }
    });
    // Each of these can change whether a new floor is on offer or whether the view is away from
    // it. FactoryChange is registered again below with another handler, for the hotel's name.
    for (SendType kind : {SendType::GoldChange, SendType::FloorUnlock, SendType::FactoryChange,
                          SendType::CameraClosetChange}) {
        msgScope_.Register<&TopPanelProxy::OnRefreshNewFloorTip>(kind, this);
    }
    msgScope_.Register<&TopPanelProxy::OnShowTopPanel>(SendType::ShowTopPanel, this);
    msgScope_.Register<&TopPanelProxy::OnHideTopPanel>(SendType::HideTopPanel, this);
    // UnlockAllView brings the panel back through the same handler as ShowTopPanel.
    msgScope_.Register<&TopPanelProxy::OnShowTopPanel>(SendType::UnlockAllView, this);
    msgScope_.Register<&TopPanelProxy::OnTotalBoostMulChange>(SendType::TotalBoostMulChange, this);
    msgScope_.Register<&TopPanelProxy::OnBoostBackpackChange>(SendType::BoostBackpackChange, this);
    msgScope_.Register<&TopPanelProxy::OnFactoryChange>(SendType::FactoryChange, this);
}

// The messages go first, so none of this panel's handlers runs while its buttons and left column
// are being cleared.
void TopPanelProxy::OnClose() {
    msgScope_.Clear();
    for (Button* button : {btnSpin, btnMultiple, btnNewFloor, btnBackpack}) {
        ClearTap(button);
    }
    tipPanelProxy.ClearData();
    ceoPanelProxy.ClearData();
    timePanelProxy.ClearData();
}

void TopPanelProxy::RefreshNewFloorTip() {
    // Calling an empty std::function would throw, so without the query the gap is reported and the
    // button stays as it was.
    if (!closestQuery_) {
        ReportMissingHook("TopPanelProxy: the camera's IsClosest");
        return;
    }
    const FactoryMgr& factories = FactoryMgr::Instance();
    // The query comes after the unlock check, so the camera is asked only when there is a floor to
    // offer.
    SetShown(btnNewFloor, factories.IsLastFloorCanUnlock() && closestQuery_() && !factories.InPortal());
}

// Keeps a running minimum in which -1 means none found yet. With timers in use at 90 and 40
// seconds and an unused one at 10, the result is 40.
int64_t TopPanelProxy::SoonestBoostEnd() {
    int64_t soonestEnd = -1;
    for (const std::unique_ptr<BoostTimer>& timer : BoostMgr::Instance().TimerList()) {
        if (timer->InUse() && (soonestEnd < 0 || timer->SecondsLeft() < soonestEnd)) {
            soonestEnd = timer->SecondsLeft();
        }
    }
    return soonestEnd;
}

void TopPanelProxy::RefreshBoost() {
    const BoostMgr& boosts = BoostMgr::Instance();
    const int64_t soonestEnd = SoonestBoostEnd();
    // Both values are stored before the early return, so that Update also settles after the last
    // boost has ended.
    shownBoostSeconds_ = soonestEnd;
    shownBoostMul_ = boosts.GetTotalMul();
    if (soonestEnd < 0) {
        SetText(txtMultiple, {});
        return;
    }
    std::array<char, 48> buffer{};
    // 3725 s splits into 1, 2 and 5 and is written "1:02:05" behind the multiplier; 245 s has no
    // hours and is written "4:05".
    const int64_t hours = soonestEnd / 3600;
    const int64_t minutes = soonestEnd / 60 % 60;
    const int64_t seconds = soonestEnd % 60;
    const auto written = hours > 0 ? fmt::format_to_n(buffer.data(), buffer.size(), "x{:g}  {}:{:02}:{:02}",
                                                      boosts.GetTotalMul(), hours, minutes, seconds)
                                   : fmt::format_to_n(buffer.data(), buffer.size(), "x{:g}  {}:{:02}",
                                                      boosts.GetTotalMul(), minutes, seconds);
    // format_to_n returns the length the whole text would have had, which can exceed the buffer
    // when the text is cut, so the view is limited to what was stored.
    SetText(txtMultiple, std::string_view(buffer.data(), std::min(written.size, buffer.size())));
}

// The pointer is borrowed: BoostMgr's list owns the boost, and the callers here use it at once
// without keeping it.
BoostInfo* TopPanelProxy::HeldBoost() {
    for (const std::unique_ptr<BoostInfo>& info : BoostMgr::Instance().InfoList()) {
        if (info->BoostBackpack() > 0) {
            return info.get();
        }
    }
    return nullptr;
}

void TopPanelProxy::RefreshBackpack() {
    const BoostInfo* held = HeldBoost();
    SetShown(btnBackpack, held != nullptr);
    if (held != nullptr) {
        // A boost with Multiple 2 held three times reads "+x2 (3)". With none held the old text
        // stays behind the hidden button.
        SetText(txtBackpack, fmt::format("+x{:g} ({})", held->Record().Multiple, held->BoostBackpack()));
    }
}

void TopPanelProxy::RefreshHotelName() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    const RefWorld* world = factories.CurrentWorld();
    // Without a current world the line is emptied, so the previous hotel's name does not linger.
    if (world == nullptr) {
        SetText(txtHotel, {});
        return;
    }
    SetText(txtHotel, Localization::Instance().Format("hud.hotel", {std::to_string(factories.CurFactoryID()),
                                                                    TableTexts::WorldName(*world)}));
}

void TopPanelProxy::ShowBtn(bool isShow) {
    SetShown(go, isShow);
}

void TopPanelProxy::Update(float seconds) {
    timePanelProxy.Tick(seconds);
    // The multiplier is compared too, because a longer boost can start or end without moving the
    // soonest end.
    if (SoonestBoostEnd() != shownBoostSeconds_ || BoostMgr::Instance().GetTotalMul() != shownBoostMul_) {
        RefreshBoost();
    }
}

}  // namespace pawtel
