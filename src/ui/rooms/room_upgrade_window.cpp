/*
 * Shows one room and sells its levels. Refresh redraws everything that depends on the room and
 * ends in CheckButton, which redraws just the amount, the price and the grey cover, so that a
 * change of cash or of the amount toggle needs no full redraw. What is shown and what is bought
 * both come from LevelsToBuy, worked out anew at each call. The window leaves by two ways: Close
 * hands the camera back, while the reset button passes the room on to ResetFloorWindow and leaves
 * the camera to it.
 */
#include "ui/rooms/room_upgrade_window.hpp"

#include <algorithm>

#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "model/currency_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"
#include "progression/settings_mgr.hpp"
#include "refdata/ref_floor.hpp"
#include "ui/framework/ui_effects.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/rooms/reset_floor_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void RoomUpgradeWindow::InitCtrl() {
    GameObject& window = *gameObject();
    imgIcon = FindControl<Image>(window, "Root/bgfade/Title/iconBG/icon");
    txtTitle = FindControl<Text>(window, "Root/bgfade/Title/txtTitle");
    btnClose1 = FindControl<Button>(window, "Root/bgfade/btnClose1");
    GameObject* bg = FindObject(window, "Root/bgfade/BG");
    // The paths below start at BG, so without it there is nothing to search, and the members they
    // would fill keep their null defaults.
    if (bg == nullptr) {
        return;
    }
    imgFill = FindControl<Image>(*bg, "productLineUI/fillBg/fill");
    imgMedal = FindControl<Image>(*bg, "productLineUI/level/IconMedal");
    txtCost = FindControl<Text>(*bg, "btn/btnUpgrade/Text");
    txtLevel = FindControl<Text>(*bg, "productLineUI/level");
    txtIncome = FindControl<Text>(*bg, "productLineUI/income/Text");
    txtGrayCost = FindControl<Text>(*bg, "btn/btnUpgradeGray/Text");
    txtLabel = FindControl<Text>(*bg, "btn/btnUpgrade/Label");
    txtGrayLabel = FindControl<Text>(*bg, "btn/btnUpgradeGray/Label");
    btnAmount = FindControl<Button>(*bg, "btn/btnAmount");
    txtAmount = FindControl<Text>(*bg, "btn/btnAmount/Text");
    btnReset = FindControl<Button>(*bg, "btn/btnReset");
    btnClose = FindControl<Button>(*bg, "Close");
    btnUpgrade = FindControl<Button>(*bg, "btn/btnUpgrade");
    starRoot = FindObject(*bg, "productLineUI/stars");
    btnMaxGO = FindObject(*bg, "btn/btnMax");
    psCoin = FindObject(*bg, "productLineUI/btnUpgrade/FX_getCoin2/getcash");
    btnUpgradeGrayGO = FindObject(*bg, "btn/btnUpgradeGray");
    // The coin effect stays hidden until a purchase plays it in OnBtnUpgradeClick.
    SetShown(psCoin, false);
}

void RoomUpgradeWindow::InitMsg() {
    OnTap(btnReset, [this] { OnResetClick(); });
    OnTap(btnClose, [this] { OnBtnCloseClick(); });
    OnTap(btnClose1, [this] { OnBtnCloseClick(); });
    OnTap(btnUpgrade, [this] { OnBtnUpgradeClick(); });
    OnTap(btnAmount, [this] { OnBtnAmountClick(); });
    // This message reaches CheckButton alone: level, stars and income do not depend on the cash,
    // so they wait for the next Refresh.
    msgScope.Register<&RoomUpgradeWindow::OnCheckButton>(SendType::CheckButton, this);
}

void RoomUpgradeWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    for (Button* button : {btnReset, btnClose, btnClose1, btnUpgrade, btnAmount}) {
        ClearTap(button);
    }
}

void RoomUpgradeWindow::Prepare(FloorInfo& floor) {
    floorInfo = &floor;
    Refresh();
}

void RoomUpgradeWindow::Refresh() {
    if (floorInfo == nullptr) {
        return;
    }
    const FloorInfo& floor = *floorInfo;
    const std::string floorNumber = std::to_string(floor.GetFloorID());
    // Icons are drawn per floor record (1..90), so every factory's rooms show their own kind.
    if (imgIcon != nullptr) {
        imgIcon->sprite = "UI/" + std::to_string(floor.FloorID());
    }
    SetText(txtTitle, Localization::Instance().Format("room.title",
                                                      {floorNumber, Tr("room." + floor.Record().FloorName)}));
    SetText(txtLevel, Localization::Instance().Format("room.level", {std::to_string(floor.Level())}));
    SetText(txtIncome, ToolMgr::ACNum(floor.EarnedPerSecond(), false, 3) + Tr("room.per_second"));
    const bool canReset = floor.IsMax() && !floor.IsPrestigeMax();
    SetShown(btnMaxGO, floor.IsMax());
    SetShown(btnAmount, !floor.IsMax());
    SetShown(btnReset, canReset);
    SetShown(btnUpgrade, !canReset);
    SetStar();
    if (imgFill != nullptr) {
        imgFill->SetFillAmount(floor.GetStepProgress());
    }
    // Prestige 0 has no medal, so the sprite's name is built from level 1 up.
    SetShown(imgMedal, floor.PrestigeLv() > 0);
    if (imgMedal != nullptr && floor.PrestigeLv() > 0) {
        imgMedal->sprite = "UI/ranking" + std::to_string(floor.PrestigeLv());
    }
    CheckButton();
}

void RoomUpgradeWindow::SetStar() {
    if (starRoot == nullptr || floorInfo == nullptr) {
        return;
    }
    const int step = floorInfo->GetShowStep();
    // Slots count from 1 to match the step: at step 3 the first three stars are lit and the rest
    // are switched off. The star is the slot's first child; a slot without children is passed over
    // but still counted, so the slots after it keep their numbers.
    int index = 1;
    for (const auto& slot : starRoot->Children()) {
        if (slot->ChildCount() > 0) {
            slot->ChildAt(0)->SetActive(index <= step);
        }
        ++index;
    }
}

int RoomUpgradeWindow::LevelsToBuy() const {
    if (floorInfo == nullptr) {
        return 0;
    }
    // Both limits are read from the room at each call, so the result holds only until the cash or
    // the level changes; callers ask again instead of keeping it.
    return buyAmount.Levels(floorInfo->LevelsLeft(), floorInfo->GetAffordableLevels());
}

// The purchase follows the cash: MAX buys more levels as the cash grows, and the cover shows
// while the cash does not pay what the button shows.
void RoomUpgradeWindow::CheckButton() {
    if (floorInfo == nullptr) {
        return;
    }
    const FloorInfo& floor = *floorInfo;
    const int levels = LevelsToBuy();
    // At the top level there is no next price, so the cost is not asked for and the word for the
    // maximum takes its place.
    const std::string cost =
        floor.IsMax() ? Tr("room.max") : ToolMgr::ACNum(floor.GetUpgradeCost(levels), false, 3);
    const std::string label =
        Localization::Instance().Format("room.upgrade_levels", {std::to_string(levels)});
    for (Text* text : {txtCost, txtGrayCost}) {
        SetText(text, cost);
    }
    for (Text* text : {txtLabel, txtGrayLabel}) {
        SetText(text, floor.IsMax() ? Tr("room.upgrade") : label);
    }
    SetText(txtAmount, buyAmount.Label());
    // The cover is tested against the same number of levels as the price above, so the two agree.
    SetShown(btnUpgradeGrayGO, !floor.CanUpgrade(levels));
}

void RoomUpgradeWindow::OnBtnAmountClick() {
    buyAmount.Next();
    CheckButton();
}

void RoomUpgradeWindow::OnBtnUpgradeClick() {
    if (floorInfo == nullptr) {
        return;
    }
    // The count is taken again at the tap, since the cash may have changed after the button was
    // last drawn. When it cannot be paid, the cover is put up and nothing is bought.
    const int levels = LevelsToBuy();
    if (!floorInfo->CanUpgrade(levels)) {
        SetShown(btnUpgradeGrayGO, true);
        return;
    }
    // The effect, the vibration and the redraw follow a successful purchase only.
    if (!floorInfo->TryUpgrade(levels)) {
        return;
    }
    UiEffects::Burst(psCoin);
    SettingsMgr::Instance().PlayVibrate(HapticKind::LightImpact);
    // A full redraw, as the purchase may have reached the top level, where the toggle hides and
    // the reset button can replace the upgrade button.
    Refresh();
}

void RoomUpgradeWindow::Close(bool backOut) {
    Send::Post<SendType::ReturnCameraPos>(backOut);
    CloseWindow();
}

// Calls CloseWindow and not Close, so that no ReturnCameraPos goes out here: the view stays on the
// room until the reset window posts that message as it closes.
void RoomUpgradeWindow::OnResetClick() {
    if (floorInfo != nullptr) {
        WindowMgr::Instance().OpenWindow<ResetFloorWindow>(*floorInfo);
    }
    CloseWindow();
}

}  // namespace pawtel
