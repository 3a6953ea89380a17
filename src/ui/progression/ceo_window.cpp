/*
 * Lists the CEOs of the manager in rows and offers a random hire. RefreshList rewrites rows, hire
 * area and price on opening, on a language change and on CEOUpgrade; Update only adjusts how the
 * buttons look, since the diamond balance can move between refreshes. Level-ups are handled by the
 * rows themselves.
 */
#include "ui/progression/ceo_window.hpp"

#include "model/tool_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void CEOWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    hireArea = FindObject(window, "Root/BG/hire");
    btnHire = FindControl<Button>(window, "Root/BG/hire/btnHire");
    txtHireCost = FindControl<Text>(window, "Root/BG/hire/btnHire/txtCost");
    viewList = ItemList<CEOView>(FindObject(window, "Root/BG/list/Content"), "CEOViewItem", ROW_STEP);
}

void CEOWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnHire, [this] { OnHireClick(); });
    msgScope.Register<&CEOWindow::RefreshList>(SendType::CEOUpgrade, this);
}

void CEOWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnHire);
}

void CEOWindow::RefreshList() {
    const CEOMgr& ceos = CEOMgr::Instance();
    size_t shown = 0;
    for (const std::unique_ptr<CEOInfo>& info : ceos.infoList()) {
        CEOView* view = viewList.At(shown);
        if (view == nullptr) {
            break;
        }
        view->SetData(info.get());
        ++shown;
    }
    viewList.ShowCount(shown);
    SetShown(hireArea, ceos.HasCEOLock());
    const double cost = ceos.GetHireCost(0);
    // Any cost below 1 reads as free: 0 gives the free text, while 20 is formatted as a number.
    SetText(txtHireCost, cost < 1.0 ? Tr("floor.free") : ToolMgr::ACNum(cost, false, 3));
}

void CEOWindow::Update() {
    BaseWindow::Update();
    if (!hasOpen) {
        return;
    }
    // Uses the same argument 0 as the price in RefreshList and the check in OnHireClick, so price,
    // button and tap agree on the hire they mean.
    SetAffordable(btnHire, CEOMgr::Instance().CanHire(0));
    for (size_t i = 0; i < viewList.Size(); ++i) {
        viewList[i].RefreshAffordable();
    }
}

void CEOWindow::OnHireClick() {
    CEOMgr& ceos = CEOMgr::Instance();
    // Asked again at the tap, because the button's look dates from the last Update.
    if (!ceos.CanHire(0)) {
        MsgTipWindow::ShowTip(Tr("tip.no_diamonds"));
        return;
    }
    ceos.RandomHire(false);
}

}  // namespace pawtel
