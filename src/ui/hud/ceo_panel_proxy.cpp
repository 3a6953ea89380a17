/*
 * Keeps a column of icon buttons in step with the CEOs whose level is above zero. SetData fills
 * the list, binds the CEO button and subscribes to CEOUpgrade, whose message fills the list again;
 * ClearData ends both bindings. RefreshList walks the infos in order, takes the next view from
 * ButtonAt and hides the views left over, so one view may serve different CEOs over time.
 */
#include "ui/hud/ceo_panel_proxy.hpp"

#include "engine/scene/scene_template.hpp"
#include "engine/ui/image.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "refdata/local_asset_mgr.hpp"
#include "refdata/ref_ceo.hpp"
#include "ui/framework/ui_column.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/progression/ceo_upgrade_window.hpp"
#include "ui/progression/ceo_window.hpp"

namespace pawtel {

CEOPanelBtnView::CEOPanelBtnView(GameObject* item) : go(item) {
    btnCeo = FindControl<Button>(*go, "BtnCeo");
    imgIcon = FindControl<Image>(*go, "BtnCeo/Image");
}

void CEOPanelBtnView::Show(CEOInfo* info) {
    // A refresh can hand this view another CEO than before, so the icon and the tap are both set
    // again.
    ceoInfo = info;
    if (imgIcon != nullptr) {
        const std::string sprite = "UI/" + info->GetCEOIcon();
        if (imgIcon->sprite != sprite) {
            imgIcon->sprite = sprite;
        }
    }
    OnTap(btnCeo, [info] { WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>(*info); });
    go->SetActive(true);
}

void CEOPanelBtnView::Hide() {
    ceoInfo = nullptr;
    ClearTap(btnCeo);
    go->SetActive(false);
}

CEOPanelProxy::CEOPanelProxy(GameObject* panel) : go(panel) {
    if (go != nullptr) {
        btnCEO = FindControl<Button>(*go, "btnCEO");
    }
}

void CEOPanelProxy::SetData() {
    RefreshList();
    OnTap(btnCEO, [] { WindowMgr::Instance().OpenWindow<CEOWindow>(); });
    msgScope_.Register<&CEOPanelProxy::OnCEOUpgrade>(SendType::CEOUpgrade, this);
    SetShown(go, true);
}

void CEOPanelProxy::ClearData() {
    msgScope_.Clear();
    ClearTap(btnCEO);
    SetShown(go, false);
}

// Appends at most one view per call, so indices must be asked for in order from 0: with two views,
// index 2 creates "Ceo_3". Null when the template or the panel is missing.
CEOPanelBtnView* CEOPanelProxy::ButtonAt(size_t index) {
    if (index < btnList.size()) {
        return btnList[index].get();
    }
    const std::shared_ptr<const SceneTemplate> prefab =
        LocalAssetMgr::Instance().Load_UIPrefab(ITEM_TEMPLATE);
    if (prefab == nullptr || go == nullptr) {
        return nullptr;
    }
    GameObject* item = prefab->Instantiate(go);
    item->SetName("Ceo_" + std::to_string(index + 1));
    btnList.push_back(std::make_unique<CEOPanelBtnView>(item));
    return btnList.back().get();
}

void CEOPanelProxy::RefreshList() {
    size_t shown = 0;
    for (const std::unique_ptr<CEOInfo>& info : CEOMgr::Instance().infoList()) {
        if (info->Lv() <= 0) {
            continue;
        }
        CEOPanelBtnView* button = ButtonAt(shown);
        if (button == nullptr) {
            break;
        }
        button->Show(info.get());
        ++shown;
    }
    for (size_t i = shown; i < btnList.size(); ++i) {
        btnList[i]->Hide();
    }
    // ceoCount starts at -1, so the first refresh restacks even with no CEO hired; after that only
    // a changed count does.
    if (go == nullptr || static_cast<int>(shown) == ceoCount) {
        return;
    }
    ceoCount = static_cast<int>(shown);
    // One row more than the icons: the CEO button itself.
    UiColumn::Restack(*go, ROW_SPACING);
}

}  // namespace pawtel
