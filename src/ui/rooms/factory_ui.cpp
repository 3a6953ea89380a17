/*
 * Drives the panel over a locked floor from the state of the FloorInfo it holds. SetData stores
 * the floor and RefreshUI picks the block to show, handing the countdown block to RefreshUnlock.
 * Taps go back to the model through TryUnlock and TrySkipUnlockTime, and this code does not redraw
 * after them, so the owner has to call the refresh methods. The floor pointer is borrowed and may
 * be null between floors.
 */
#include "ui/rooms/factory_ui.hpp"

#include <cmath>

#include <fmt/format.h>

#include "ads/ad_manager.hpp"
#include "engine/ui/image.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

FactoryUI::FactoryUI(GameObject* panel) : ItemGO(panel) {
    // A null panel leaves every control pointer null and attaches no taps.
    if (ItemGO == nullptr) {
        return;
    }
    GameObject& root = *ItemGO;
    Lock = FindObject(root, "Lock");
    TimeLock = FindObject(root, "TimeLock");
    BuildingPermit = FindObject(root, "TimeLock/BuildingPermit");
    BuildingPermitPending = FindObject(root, "TimeLock/BuildingPermitPending");
    txtCost = FindControl<Text>(root, "Lock/btnUpgrade/Text");
    btnUnlock = FindControl<Button>(root, "Lock/btnUpgrade");
    // The paths below are relative to this block, so its controls stay null when the block is
    // absent.
    if (BuildingPermitPending != nullptr) {
        imgTime = FindControl<Image>(*BuildingPermitPending, "percentBase/percent");
        txtTime = FindControl<Text>(*BuildingPermitPending, "percentBase/TextTime");
        txtSkipCost = FindControl<Text>(*BuildingPermitPending, "btnDiamond/Text");
        btnAD = FindControl<Button>(*BuildingPermitPending, "btnSkip");
        btnSkip = FindControl<Button>(*BuildingPermitPending, "btnDiamond");
    }
    if (BuildingPermit != nullptr) {
        txtBuildingCost = FindControl<Text>(*BuildingPermit, "btnUpgrade/Text");
        btnBuilding = FindControl<Button>(*BuildingPermit, "btnUpgrade");
    }
    // The handlers capture this, so the object has to stay at its address and outlive taps on
    // these buttons.
    OnTap(btnUnlock, [this] { OnUnlockClick(); });
    OnTap(btnBuilding, [this] { OnBuildingUnlockClick(); });
    OnTap(btnAD, [this] { OnADClick(); });
    OnTap(btnSkip, [this] { OnSkipClick(); });
}

void FactoryUI::SetData(FloorInfo* floor) {
    floorInfo = floor;
    SetShown(ItemGO, true);
    RefreshUI();
}

bool FactoryUI::IsPanelState() const {
    if (floorInfo == nullptr) {
        return false;
    }
    const FloorState state = floorInfo->State;
    return state == FloorState::CanUnlock || state == FloorState::WaitCutDown ||
           state == FloorState::CompleteCutDown;
}

// Reads floorInfo without a check; callers reach it only after IsPanelState has found a floor.
std::string FactoryUI::PriceText() const {
    const double cost = floorInfo->GetUnlockCost();
    return cost <= 0.0 ? Tr("floor.free") : ToolMgr::ACNum(cost, false, 3);
}

void FactoryUI::RefreshUI() {
    if (!IsPanelState()) {
        SetShown(ItemGO, false);
        return;
    }
    // Must come before RefreshUnlock, which returns at once while the panel is hidden.
    SetShown(ItemGO, true);
    if (floorInfo->State == FloorState::WaitCutDown) {
        RefreshUnlock();
        SetShown(Lock, false);
        SetShown(TimeLock, true);
        return;
    }
    SetText(txtCost, PriceText());
    SetShown(Lock, true);
    SetShown(TimeLock, false);
}

void FactoryUI::RefreshUnlock() {
    // A countdown message can call this directly, without RefreshUI having checked the state
    // first.
    if (!IsShown(ItemGO) || !IsPanelState()) {
        return;
    }
    const bool waiting = floorInfo->State == FloorState::WaitCutDown;
    SetShown(BuildingPermit, !waiting);
    SetShown(BuildingPermitPending, waiting);
    if (!waiting) {
        SetText(txtBuildingCost, PriceText());
        return;
    }
    const float progress = floorInfo->GetUnlockTimeProgress();
    const float total = floorInfo->TotalUnlockTime();
    // Progress runs from 0 to 1 and the total is in minutes: 30 minutes at 0.25 leaves 0.75 x 1800
    // = 1350 seconds, shown as 0:22:30.
    const float seconds = (1.0f - progress) * (total * 60.0f);
    SetText(txtTime, TimeLeftText(seconds));
    if (imgTime != nullptr) {
        // The bar shows the share of time left, so it empties as the work goes on.
        imgTime->SetFillAmount(1.0f - progress);
    }
    SetText(txtSkipCost, ToolMgr::ACNum(SkipCost(total, progress), false, 3));
}

void FactoryUI::RefreshAffordable() {
    if (floorInfo == nullptr) {
        return;
    }
    const bool cashPays = floorInfo->CanUnlock();
    SetAffordable(btnUnlock, cashPays);
    SetAffordable(btnBuilding, cashPays);
    SetAffordable(btnSkip, floorInfo->CanSkipUnlockTime());
}

std::string FactoryUI::TimeLeftText(float seconds) {
    // Negative time counts as zero. 3725.9 seconds becomes 3725 whole seconds and reads 1:02:05.
    const auto millis = static_cast<int64_t>(std::max(0.0f, seconds) * 1000.0f);
    const int64_t whole = millis / 1000;
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

double FactoryUI::SkipCost(float totalMinutes, float progress) {
    // 10 minutes at progress 0.25 leaves 7.5, floored to 7, so the price is 5 x 7 + 5 = 40. Under
    // a minute it is still 5.
    return 5.0 * std::floor(static_cast<double>(totalMinutes * (1.0f - progress))) + 5.0;
}

// Serves both the unlock and the building button; the model decides from its state what the call
// does.
void FactoryUI::Unlock() {
    if (floorInfo == nullptr) {
        return;
    }
    if (!floorInfo->CanUnlock()) {
        MsgTipWindow::ShowTip(Tr("tip.no_cash"));
        return;
    }
    floorInfo->TryUnlock(false, false);
}

void FactoryUI::OnADClick() {
    if (floorInfo == nullptr) {
        return;
    }
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    AdManager::Instance().ShowRewardAD(AD_PLACEMENT, [this] { SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    // The floor is looked up when the reward arrives, not when the button was tapped, and may have
    // been cleared by then.
    if (floorInfo != nullptr) {
        floorInfo->TrySkipUnlockTime(UnLockType::AD);
    }
}

void FactoryUI::OnSkipClick() {
    if (floorInfo == nullptr) {
        return;
    }
    if (floorInfo->CanSkipUnlockTime()) {
        floorInfo->TrySkipUnlockTime(UnLockType::Diamond);
    } else {
        MsgTipWindow::ShowTip(Tr("tip.no_diamonds"));
    }
}

}  // namespace pawtel
