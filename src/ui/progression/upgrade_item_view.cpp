/*
 * Shows one upgrade as a row and passes its buy and free-level taps on to the UpgradeInfo. SetData
 * binds an upgrade and writes the fixed texts; Refresh rewrites what depends on level and money
 * and can run often. LevelsToBuy is shared by the display and the buy tap, so both follow the
 * window's chosen amount. The owner sets amount before SetData, since Refresh already reads it.
 */
#include "ui/progression/upgrade_item_view.hpp"

#include "ads/ad_manager.hpp"
#include "model/tool_mgr.hpp"
#include "progression/upgrade_info.hpp"
#include "refdata/ref_upgrade.hpp"
#include "ui/framework/window_controls.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/rooms/buy_amount.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

UpgradeItemView::UpgradeItemView(GameObject* row) : go(row) {
    txtName = FindControl<Text>(*go, "BG/txtName");
    imgIcon = FindControl<Image>(*go, "BG/icon");
    txtDesc = FindControl<Text>(*go, "BG/txtDesc");
    txtLv = FindControl<Text>(*go, "BG/txtLv");
    imgFill = FindControl<Image>(*go, "BG/bar/fill");
    txtFill = FindControl<Text>(*go, "BG/bar/txtFill");
    btnUpgrade = FindControl<Button>(*go, "BG/btnUpgrade");
    txtCost = FindControl<Text>(*go, "BG/btnUpgrade/txtCost");
    imgCurrency = FindControl<Image>(*go, "BG/btnUpgrade/icon");
    disabled = FindObject(*go, "BG/btnUpgrade/disabled");
    btnFree = FindControl<Button>(*go, "BG/btnFree");
    txtFree = FindControl<Text>(*go, "BG/btnFree/txtFree");
    maxed = FindObject(*go, "BG/maxed");
    locked = FindObject(*go, "BG/locked");
    // Both handlers capture this, so the view has to stay at the same address for as long as its
    // buttons can be tapped.
    OnTap(btnUpgrade, [this] { OnUpgradeClick(); });
    OnTap(btnFree, [this] { OnFreeClick(); });
}

void UpgradeItemView::SetData(UpgradeInfo* info) {
    upgradeInfo = info;
    const RefUpgrade& record = info->refUpgrade();
    // Names, icons and descriptions are skipped while the same record is shown, which keeps
    // frequent refreshes cheap. Relabel sets shownIndex to -1 to force them to be written again.
    if (shownIndex != record.Index) {
        shownIndex = record.Index;
        SetText(txtName, TableTexts::UpgradeName(record));
        SetSprite(imgIcon, "UI/" + record.Icon);
        SetText(txtDesc, TableTexts::UpgradeDesc(*info));
        SetSprite(imgCurrency, record.UpgradeType == UpgradeType::Epic ? "UI/diamond_11" : "UI/coin_02");
    }
    Refresh();
}

void UpgradeItemView::Refresh() {
    if (upgradeInfo == nullptr) {
        return;
    }
    const UpgradeInfo& info = *upgradeInfo;
    const bool isMax = info.GetLvProgress() >= 1.0f;
    const int levels = LevelsToBuy();
    const std::string level = std::to_string(info.Lv());
    // Only a purchase of several levels shows a target: level 5 with 10 levels to buy passes 5 and
    // 15 to the text. With 1 or 0 the plain level is shown.
    SetText(txtLv, levels > 1 ? Localization::Instance().Format("upgrade.level_to",
                                                                {level, std::to_string(info.Lv() + levels)})
                              : Localization::Instance().Format("room.level", {level}));
    SetShown(maxed, isMax);
    SetShown(btnUpgrade, !isMax);
    SetFill(imgFill, info.GetLvProgress());
    SetText(txtFill, info.Lv() == 0 ? std::string() : info.GetProfitStr(0));
    // LevelsToBuy can be 0, for instance at the top level, so at least one level is priced. The
    // payable check below uses the same count, so price and button state agree.
    SetText(txtCost, ToolMgr::ACNum(info.GetCost(std::max(levels, 1)), false, 3));
    const bool payable = info.CanUpgrade(std::max(levels, 1));
    SetDisabled(btnUpgrade, disabled, !payable);
    PriceMark::Show(btnUpgrade, payable);
    SetShown(locked, !info.IsUnLock());
    // Free levels are offered for common upgrades only; for the others the count is forced to 0,
    // which hides the button.
    const int freeCount =
        info.refUpgrade().UpgradeType == UpgradeType::Common ? info.CanFreeUpgradeCount() : 0;
    SetShown(btnFree, freeCount > 0);
    if (freeCount > 0) {
        SetText(txtFree, Localization::Instance().Format("upgrade.free_levels", {std::to_string(freeCount)}));
    }
}

int UpgradeItemView::LevelsToBuy() const {
    if (upgradeInfo == nullptr) {
        return 0;
    }
    // Without a window amount this gives 1 while a level is left and 0 when there is none.
    return amount != nullptr ? amount->Levels(upgradeInfo->LevelsLeft(), upgradeInfo->GetAffordableLevels())
                             : std::min(1, upgradeInfo->LevelsLeft());
}

void UpgradeItemView::OnUpgradeClick() {
    if (upgradeInfo != nullptr) {
        // The count is worked out again at the tap, so it follows the current money. It is raised
        // to 1 as in Refresh, leaving TryUpgrade to accept or refuse.
        upgradeInfo->TryUpgrade(std::max(LevelsToBuy(), 1));
    }
}

void UpgradeItemView::OnFreeClick() {
    if (upgradeInfo == nullptr) {
        return;
    }
    if (!RewardAdReadyOrTip(FREE_UPGRADE_PLACEMENT)) {
        return;
    }
    const uint32_t ticket = upgradeInfo->OfferFreeUpgrade();
    // Ticket 0 means that no free levels are on offer, so no advertisement is shown for nothing.
    if (ticket == 0) {
        return;
    }
    // The callback captures the upgrade and not the row: by the time the reward comes, SetData may
    // have given this row another upgrade. The UpgradeInfo must therefore outlive the
    // advertisement.
    UpgradeInfo* info = upgradeInfo;
    AdManager::Instance().ShowRewardAD(FREE_UPGRADE_PLACEMENT,
                                       [info, ticket] { info->TakeFreeUpgrade(ticket); });
}

}  // namespace pawtel
