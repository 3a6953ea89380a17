/*
 * Shows the diamond shop as two stacked groups, time warps over boosts, inside one scrolled
 * parent. InitCtrl binds the groups to their objects, and RefreshList refills both and lays them
 * out again on opening, on UnLockItemSuccess and on a language change. Between those, Update only
 * rechecks which rows can be paid for.
 */
#include "ui/progression/shop_window.hpp"

#include "ui/framework/window_controls.hpp"

namespace pawtel {

void ShopWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/btnClose");
    groupParent = FindObject(window, "Root/Scroll/groups");
    timeWarpGO = FindObject(window, "Root/Scroll/groups/TimeWarp");
    boostGO = FindObject(window, "Root/Scroll/groups/Boost");
    timeWarpGroup = TimeWarpGroup(timeWarpGO, ItemType::TimeWarp);
    boostGroup = BoostGroup(boostGO, ItemType::Boost);
}

void ShopWindow::OnPreOpen() {
    if (groupParent != nullptr) {
        if (auto* rect = groupParent->GetComponent<RectTransform>()) {
            rect->anchoredPosition = glm::vec2(0.0f);
        }
    }
    RefreshList();
}

void ShopWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    msgScope.Listen<SendType::UnLockItemSuccess, &ShopWindow::RefreshList>(this);
}

void ShopWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
}

void ShopWindow::Update() {
    BaseWindow::Update();
    // Checked every frame while open, so the rows follow the balance without listening for
    // currency messages.
    if (hasOpen) {
        timeWarpGroup.RefreshAffordable();
        boostGroup.RefreshAffordable();
    }
}

void ShopWindow::RefreshList() {
    timeWarpGroup.RefreshList();
    boostGroup.RefreshList();
    float top = 0.0f;
    // The gap is added only below a visible group. With 3 warps and 2 boosts the warps take 680,
    // the boosts start at 710 and take 490, and the content becomes 1200 + 30 = 1230 high; without
    // warps the boosts start at 0.
    if (const float height = timeWarpGroup.PlaceAt(top); height > 0.0f) {
        top += height + GROUP_GAP;
    }
    top += boostGroup.PlaceAt(top);
    if (groupParent != nullptr) {
        if (auto* rect = groupParent->GetComponent<RectTransform>()) {
            rect->sizeDelta.y = top + GROUP_GAP;
        }
    }
}

}  // namespace pawtel
