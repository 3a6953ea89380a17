/*
 * Shows the common and epic upgrades in two lists, one visible at a time, with a button that
 * changes how many levels a purchase takes. Every change ends in RefreshList, which fills the rows
 * of one type from UpgradeMgr and hands them the window's buyAmount_. Messages refresh only the
 * lists they affect and leave the scroll position alone; only ShowTab asks for a jump to the top,
 * which Update carries out later.
 */
#include "ui/progression/upgrade_window.hpp"

#include "engine/ui/scroll_list.hpp"
#include "progression/upgrade_info.hpp"
#include "progression/upgrade_mgr.hpp"
#include "ui/framework/window_controls.hpp"

namespace pawtel {

void UpgradeWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    btnCommon = FindControl<Button>(window, "Root/BG/tabs/btnCommon");
    btnEpic = FindControl<Button>(window, "Root/BG/tabs/btnEpic");
    btnAmount = FindControl<Button>(window, "Root/BG/tabs/btnAmount");
    txtAmount = FindControl<Text>(window, "Root/BG/tabs/btnAmount/Text");
    commonScroll = FindControl<ScrollList>(window, "Root/BG/commonList");
    epicScroll = FindControl<ScrollList>(window, "Root/BG/epicList");
    commonList =
        ItemList<UpgradeItemView>(FindObject(window, "Root/BG/commonList/Content"), "UpgradeItem", ROW_STEP);
    epicList =
        ItemList<UpgradeItemView>(FindObject(window, "Root/BG/epicList/Content"), "UpgradeItem", ROW_STEP);
}

void UpgradeWindow::OnPreOpen() {
    ShowTab(currentTab_);
    // ShowTab has just filled the visible list, so this fills the hidden one and both are current
    // on opening.
    RefreshList(currentTab_ == UpgradeType::Common ? UpgradeType::Epic : UpgradeType::Common);
}

void UpgradeWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnCommon, [this] { ShowTab(UpgradeType::Common); });
    OnTap(btnEpic, [this] { ShowTab(UpgradeType::Epic); });
    OnTap(btnAmount, [this] { OnAmountClick(); });
    msgScope.Listen<SendType::GoldChange, &UpgradeWindow::OnGoldChange>(this);
    msgScope.Register<&UpgradeWindow::OnDiamondChange>(SendType::DiamondChange, this);
    msgScope.Register<&UpgradeWindow::OnResearchRefresh>(SendType::ResearchRefresh, this);
}

void UpgradeWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    for (Button* button : {btnClose, btnCommon, btnEpic, btnAmount}) {
        ClearTap(button);
    }
}

void UpgradeWindow::ShowTab(UpgradeType type) {
    currentTab_ = type;
    SetShown(commonScroll, type == UpgradeType::Common);
    SetShown(epicScroll, type == UpgradeType::Epic);
    SetShown(gameObject()->Find("Root/BG/tabs/btnCommon/on"), type == UpgradeType::Common);
    SetShown(gameObject()->Find("Root/BG/tabs/btnEpic/on"), type == UpgradeType::Epic);
    RefreshList(type);
    // Only noted here; Update moves the content on a later frame, when the rows have been laid
    // out.
    scrollToTop_ = true;
}

void UpgradeWindow::OnAmountClick() {
    buyAmount_.Next();
    // The amount changes price, target level and button state in every row, so both lists are
    // refreshed, the hidden one too.
    OnResearchRefresh();
}

void UpgradeWindow::RefreshList(UpgradeType type) {
    SetText(txtAmount, buyAmount_.Label());
    ItemList<UpgradeItemView>& list = List(type);
    const std::vector<UpgradeInfo*> infos = UpgradeMgr::Instance().GetTypeList(type);
    size_t shown = 0;
    for (UpgradeInfo* info : infos) {
        UpgradeItemView* view = list.At(shown);
        if (view == nullptr) {
            // No further row can be had; the remaining upgrades are left out, and shown stays the
            // number of rows filled.
            break;
        }
        // Set before SetData, which calls Refresh and reads the amount there. It points at a
        // member of this window, so the rows must not be used after the window is gone.
        view->amount = &buyAmount_;
        view->SetData(info);
        ++shown;
    }
    list.ShowCount(shown);
}

void UpgradeWindow::OnResearchRefresh() {
    RefreshList(UpgradeType::Common);
    RefreshList(UpgradeType::Epic);
}

void UpgradeWindow::OnLangChange() {
    for (ItemList<UpgradeItemView>* list : {&commonList, &epicList}) {
        // Rows that still show the same upgrade would skip their fixed texts in SetData, so each
        // one is reset before the refresh.
        for (size_t i = 0; i < list->Size(); ++i) {
            (*list)[i].Relabel();
        }
    }
    OnResearchRefresh();
}

// A money change refreshes the rows without moving the list: with automatic collection the cash
// changes every few frames, and a list that jumped back to its top each time could not be read.
void UpgradeWindow::Update() {
    BaseWindow::Update();
    // The request stays set until the window is open, so one made in OnPreOpen is not lost. It is
    // cleared before the move and so acts once, on the tab that is current then.
    if (scrollToTop_ && hasOpen) {
        scrollToTop_ = false;
        if (ScrollList* scroll = Scroll(currentTab_); scroll != nullptr && scroll->Content() != nullptr) {
            scroll->Content()->anchoredPosition.y = 0.0f;
        }
    }
}

}  // namespace pawtel
