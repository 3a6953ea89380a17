/*
 * Shows one CEO and sells levels for it. The CEO comes from Prepare through ceoInfo, which
 * outlives a closing, so OnPreOpen checks it before Refresh writes the controls. LevelUp is static
 * because the rows of the CEO list buy through it too, which keeps both buttons under the same
 * checks. Refresh runs again after a tap and on CEOUpgrade, while Update keeps the button's look
 * in step with what can be paid.
 */
#include "ui/progression/ceo_upgrade_window.hpp"

#include "model/tool_mgr.hpp"
#include "progression/ceo_info.hpp"
#include "progression/ceo_mgr.hpp"
#include "refdata/ref_ceo.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

void CEOUpgradeWindow::LevelUp(CEOInfo& info) {
    // Tested before the price, so a CEO at the top level never raises the tip about missing
    // diamonds.
    if (info.IsMax()) {
        return;
    }
    if (!info.CanUpgrade()) {
        MsgTipWindow::ShowTip(Tr("tip.no_diamonds"));
        return;
    }
    info.TryUpgrade();
}

void CEOUpgradeWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtTitle = FindControl<Text>(window, "Root/BG/txtTitle");
    imgIcon = FindControl<Image>(window, "Root/BG/icon");
    txtDesc = FindControl<Text>(window, "Root/BG/txtDesc");
    txtSkill = FindControl<Text>(window, "Root/BG/txtSkill");
    btnUpgrade = FindControl<Button>(window, "Root/BG/btnUpgrade");
    txtCost = FindControl<Text>(window, "Root/BG/txtCost");
}

void CEOUpgradeWindow::OnPreOpen() {
    // A level of 0 or less means not hired. The first CEO with a level above 0 then takes the
    // place; if there is none, ceoInfo stays null and Refresh hides the upgrade button.
    if (ceoInfo == nullptr || ceoInfo->Lv() <= 0) {
        ceoInfo = nullptr;
        for (const std::unique_ptr<CEOInfo>& info : CEOMgr::Instance().infoList()) {
            if (info->Lv() > 0) {
                ceoInfo = info.get();
                break;
            }
        }
    }
    Refresh();
}

void CEOUpgradeWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnUpgrade, [this] { OnUpgradeClick(); });
    msgScope.Register<&CEOUpgradeWindow::Refresh>(SendType::CEOUpgrade, this);
}

void CEOUpgradeWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnUpgrade);
}

void CEOUpgradeWindow::Refresh() {
    if (ceoInfo == nullptr) {
        SetShown(btnUpgrade, false);
        return;
    }
    const CEOInfo& info = *ceoInfo;
    SetText(txtTitle, TableTexts::CEOName(info.refCEO()));
    SetSprite(imgIcon, "UI/" + info.GetCEOIcon());
    SetText(txtDesc, TableTexts::CEODesc(info.refCEO()));
    SetText(txtSkill, TableTexts::CEOSkills(info));
    // The cost is asked for only below MAX_LV; at the top level the text for the maximum stands in
    // its place and the button goes.
    const bool canLevel = info.Lv() < CEOInfo::MAX_LV;
    SetText(txtCost, canLevel ? ToolMgr::ACNum(info.GetCost(), false, 3) : Tr("common.max"));
    SetShown(btnUpgrade, canLevel);
}

void CEOUpgradeWindow::Update() {
    BaseWindow::Update();
    if (hasOpen && ceoInfo != nullptr) {
        // Polled each frame, because the diamonds can change while no CEOUpgrade message arrives.
        SetAffordable(btnUpgrade, ceoInfo->CanUpgrade());
    }
}

void CEOUpgradeWindow::OnUpgradeClick() {
    if (ceoInfo != nullptr) {
        LevelUp(*ceoInfo);
        Refresh();
    }
}

}  // namespace pawtel
