/*
 * Draws one room's prestige offer and carries out the reset. Prepare keeps a pointer to the room
 * and draws it; a tap on the reset button first passes the advertisement check, then shows the
 * advertisement with SuccessAD as its callback, and SuccessAD raises the prestige and closes the
 * window. While no room is set, drawing and resetting do nothing. The window does not own the
 * room, which must live as long as the window uses it.
 */
#include "ui/rooms/reset_floor_window.hpp"

#include <cmath>

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "engine/ui/image.hpp"
#include "model/floor_info.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void ResetFloorWindow::InitCtrl() {
    GameObject& window = *gameObject();
    txtCurStage = FindControl<Text>(window, "Root/BG/txtCurStage");
    txtNextStage = FindControl<Text>(window, "Root/BG/BG/txtNextStage");
    txtProfit = FindControl<Text>(window, "Root/BG/BG/txtProfit");
    imgIcon = FindControl<Image>(window, "Root/BG/BG/imgIcon");
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    btnReset = FindControl<Button>(window, "Root/BG/Buttons/btnAD");
}

void ResetFloorWindow::InitMsg() {
    OnTap(btnClose, [this] { OnCloseClick(); });
    OnTap(btnReset, [this] { OnResetClick(); });
}

void ResetFloorWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnClose);
    ClearTap(btnReset);
}

void ResetFloorWindow::OnPreClose() {
    Send::Post<SendType::ReturnCameraPos>(false);
}

void ResetFloorWindow::Prepare(FloorInfo& floor) {
    floorInfo = &floor;
    Refresh();
}

std::string ResetFloorWindow::Percent(double value) {
    return std::to_string(static_cast<long long>(std::llround(value * 100.0))) + "%";
}

void ResetFloorWindow::Refresh() {
    if (floorInfo == nullptr) {
        return;
    }
    const int level = floorInfo->PrestigeLv();
    if (imgIcon != nullptr) {
        // The icon is that of the level to be gained: a room at prestige 0 shows "UI/ranking1",
        // the medal the upgrade window gives it after the reset.
        imgIcon->sprite = "UI/ranking" + std::to_string(level + 1);
    }
    Localization& strings = Localization::Instance();
    SetText(txtCurStage, strings.Format("prestige.current", {std::to_string(level), Tr("prestige.max")}));
    SetText(txtNextStage, strings.Format("prestige.next", {std::to_string(level + 1)}));
    // The profit is a factor, so 1.0 is taken off to show the gain alone: 1.5 for the next level
    // reads "50%".
    SetText(txtProfit,
            strings.Format("prestige.profit", {Percent(floorInfo->GetPrestigeProfit(level + 1) - 1.0)}));
}

void ResetFloorWindow::OnResetClick() {
    if (floorInfo == nullptr) {
        return;
    }
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    AdManager::Instance().ShowRewardAD(AD_PLACEMENT, [this] { SuccessAD(); });
}

void ResetFloorWindow::SuccessAD() {
    if (floorInfo != nullptr) {
        floorInfo->PrestigeUpgrade();
    }
    CloseWindow();
}

}  // namespace pawtel
