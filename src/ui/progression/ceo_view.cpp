/*
 * Binds one list row to a CEO and shows it as locked, upgradable or at the top level. SetData
 * stores the CEO and writes the whole row; RefreshAffordable and the tap then work on that stored
 * pointer and do nothing until it is set.
 */
#include "ui/progression/ceo_view.hpp"

#include "model/tool_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/progression/ceo_upgrade_window.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

CEOView::CEOView(GameObject* row) : go(row) {
    imgIcon = FindControl<Image>(*go, "BG/icon");
    txtLv = FindControl<Text>(*go, "BG/txtLv");
    txtTitle = FindControl<Text>(*go, "BG/txtTitle");
    txtDesc = FindControl<Text>(*go, "BG/txtDesc");
    btnUpgrade = FindControl<Button>(*go, "BG/btnUpgrade");
    txtCost = FindControl<Text>(*go, "BG/btnUpgrade/txtCost");
    locked = FindObject(*go, "BG/locked");
    // The handler captures this, so the view must keep its address for as long as the button can
    // be tapped.
    OnTap(btnUpgrade, [this] { OnUpgradeClick(); });
}

void CEOView::SetData(CEOInfo* info) {
    ceoInfo = info;
    SetSprite(imgIcon, "UI/" + info->GetCEOIcon());
    // A CEO not yet hired shows its first level's skills, and says so in place of "Lv 0".
    SetText(txtLv, info->Lv() > 0
                       ? Localization::Instance().Format("room.level", {std::to_string(info->Lv())})
                       : Tr("ceo.when_hired"));
    SetText(txtTitle, TableTexts::CEOName(info->refCEO()));
    SetText(txtDesc, TableTexts::CEOSkills(*info));
    SetText(txtCost, ToolMgr::ACNum(info->GetCost(), false, 3));
    // Level 0 shows the locked mark and no button, levels 1 to MAX_LV - 1 show the button, and
    // MAX_LV shows neither.
    SetShown(btnUpgrade, info->Lv() > 0 && info->Lv() < CEOInfo::MAX_LV);
    SetShown(locked, info->Lv() <= 0);
}

void CEOView::RefreshAffordable() {
    if (ceoInfo != nullptr) {
        SetAffordable(btnUpgrade, ceoInfo->CanUpgrade());
    }
}

void CEOView::OnUpgradeClick() {
    if (ceoInfo != nullptr) {
        // The row is not rewritten here; CEOWindow refills its rows on the CEOUpgrade message.
        CEOUpgradeWindow::LevelUp(*ceoInfo);
    }
}

}  // namespace pawtel
