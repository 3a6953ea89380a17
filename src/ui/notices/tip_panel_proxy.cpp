/*
 * Keeps a column of reusable tip buttons in step with the ShowTip and HideTip messages. SetData
 * builds the buttons, stacks the column and starts listening; ShowTip hands a tip to a free
 * button, and both HideTip and a tap end in TipBtnView::Hide, which frees it. isShow alone tells a
 * free button from a used one. ClearData only stops the listening, so the buttons remain for a
 * later SetData.
 */
#include "ui/notices/tip_panel_proxy.hpp"

#include "engine/scene/scene_template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_hierarchy.hpp"
#include "model/factory_mgr.hpp"
#include "progression/tip_group.hpp"
#include "progression/tip_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "ui/framework/ui_column.hpp"
#include "ui/framework/ui_find.hpp"

namespace pawtel {

TipBtnView::TipBtnView(GameObject* item, TipPanelProxy* panel) : go(item), tipPanel(panel) {
    btnTip = FindControl<Button>(*go, "BtnInformation");
    imgIcon = FindControl<Image>(*go, "BtnInformation/Image");
    OnTap(btnTip, [this] { OnClick(); });
}

// The tip must not be null. The current factory is remembered with it, so a later tap passes the
// factory of the moment it was shown.
void TipBtnView::Show(TipInfo* tip) {
    tipInfo = tip;
    isShow = true;
    factoryID = FactoryMgr::Instance().CurFactoryID();
    if (imgIcon != nullptr) {
        SetIcon(tip->GetIconStr(true, factoryID));
    }
    // Moves a reused button behind its siblings, so the newest tip comes last whatever its place
    // in btnList.
    SetAsLastSibling(*go);
    go->SetActive(true);
}

void TipBtnView::SetIcon(std::string_view icon) {
    // Written in place: an icon name past the short-string size would otherwise be built anew on
    // every tip shown.
    std::string& sprite = imgIcon->sprite;
    // Length, prefix and suffix together prove equality without building a string: "UI/coin"
    // matches "coin" as 3 + 4 = 7.
    const bool same = sprite.size() == ICON_FOLDER.size() + icon.size() && sprite.starts_with(ICON_FOLDER) &&
                      sprite.ends_with(icon);
    if (!same) {
        sprite.assign(ICON_FOLDER);
        sprite.append(icon);
    }
}

void TipBtnView::OnClick() {
    if (tipInfo != nullptr) {
        TipMgr::Instance().TapTip(tipInfo, factoryID);
    }
    // A tip the manager no longer lists frees its button all the same.
    if (isShow) {
        Hide();
    }
}

void TipBtnView::Hide() {
    tipInfo = nullptr;
    // Cleared before RefreshHeight, which counts isShow.
    isShow = false;
    go->SetActive(false);
    tipPanel->RefreshHeight();
}

TipPanelProxy::TipPanelProxy(GameObject* panel) : go(panel) {}

void TipPanelProxy::SetData() {
    // Every button the column can hold is built up front, so tips shown in play never build one.
    while (btnList.size() < TipMgr::MAX_SHOWN && AddButton() != nullptr) {
    }
    RefreshHeight();
    msgScope_.Listen<SendType::ShowTip, &TipPanelProxy::ShowTip>(this);
    msgScope_.Listen<SendType::HideTip, &TipPanelProxy::HideTip>(this);
}

void TipPanelProxy::ClearData() {
    msgScope_.Clear();
}

TipBtnView* TipPanelProxy::FreeButton() {
    for (const std::unique_ptr<TipBtnView>& button : btnList) {
        if (!button->isShow) {
            return button.get();
        }
    }
    return AddButton();
}

TipBtnView* TipPanelProxy::AddButton() {
    const std::shared_ptr<const SceneTemplate> prefab =
        LocalAssetMgr::Instance().Load_UIPrefab(ITEM_TEMPLATE);
    if (prefab == nullptr || go == nullptr) {
        return nullptr;
    }
    GameObject* item = prefab->Instantiate(go);
    item->SetName("tip_" + std::to_string(btnList.size() + 1));
    item->SetActive(false);
    // Held by pointer, since the tap handler captures the view's address, which must survive
    // growth of the vector.
    btnList.push_back(std::make_unique<TipBtnView>(item, this));
    return btnList.back().get();
}

void TipPanelProxy::ShowTip(TipInfo* tip) {
    if (tip == nullptr) {
        return;
    }
    if (TipBtnView* button = FreeButton()) {
        button->Show(tip);
        RefreshHeight();
    }
}

void TipPanelProxy::HideTip(TipInfo* tip) {
    for (const std::unique_ptr<TipBtnView>& button : btnList) {
        if (button->isShow && button->tipInfo == tip) {
            button->Hide();
            return;
        }
    }
}

void TipPanelProxy::RefreshHeight() {
    int shown = 0;
    for (const std::unique_ptr<TipBtnView>& button : btnList) {
        shown += button->isShow ? 1 : 0;
    }
    // Comparing counts is enough because each hide and show refreshes at once: replacing one tip
    // of three goes 3, 2, 3. The initial -1 forces the first stacking even with nothing shown.
    if (go == nullptr || shown == activeCount) {
        return;
    }
    activeCount = shown;
    UiColumn::Restack(*go, ROW_SPACING);
}

}  // namespace pawtel
