/*
 * Offers extra coins for time away, multiplied by AD_MUL for an advertisement or by DIAMOND_MUL
 * for diamonds. OpenWindow leaves the seconds in pendingSeconds, and CanOpen turns them into a
 * reward and a fresh ticket, or refuses when there is nothing to pay. Both payment paths end in
 * Collect, where the ticket lets one of them pay once per offer. Closing the window pays nothing.
 */
#include "ui/progression/offline_window.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/offline_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void OfflineWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtDesc = FindControl<Text>(window, "Root/BG/txtDesc");
    txtTime = FindControl<Text>(window, "Root/BG/txtTime");
    txtBonus = FindControl<Text>(window, "Root/BG/txtBonus");
    txtCount = FindControl<Text>(window, "Root/BG/missionsBg/txtCount");
    txtAD = FindControl<Text>(window, "Root/BG/btnAD/Label");
    txtDiamond = FindControl<Text>(window, "Root/BG/btnDiamond/Label");
    btnAD = FindControl<Button>(window, "Root/BG/btnAD");
    btnDiamond = FindControl<Button>(window, "Root/BG/btnDiamond");
    txtCost = FindControl<Text>(window, "Root/BG/btnDiamond/txtCount");
    // This subscription belongs to lifeScope_ and is made with the controls, apart from the taps
    // that InitMsg sets and ClearMsg removes.
    lifeScope_.Listen<SendType::OfflineTimeGain, &OfflineWindow::OnOfflineTimeGain>(this);
}

void OfflineWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    OnTap(btnAD, [this] { OnADClick(); });
    OnTap(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    for (Button* button : {btnClose, btnAD, btnDiamond}) {
        ClearTap(button);
    }
}

void OfflineWindow::OpenWindow(int64_t seconds) {
    // Must be set before the call below, which takes no arguments; PrepareOffer picks the seconds
    // up from here.
    pendingSeconds = seconds;
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

bool OfflineWindow::CanOpen() {
    // Asking is not free of effects: it uses up pendingSeconds and opens a new offer. A second
    // call finds 0 seconds and answers false unless new ones were stored.
    return PrepareOffer();
}

bool OfflineWindow::PrepareOffer() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    // An income of 200 a second over 3600 seconds makes a reward of 720,000, before any
    // multiplier.
    reward = factories.FactorysPerSecondIncome() * static_cast<double>(pendingSeconds);
    countedSeconds = pendingSeconds;
    // Held at no less than the counted time, so the text cannot claim more counted than away: 1800
    // away and 3600 counted shows 3600 for both.
    awaySeconds = std::max(OfflineMgr::Instance().LastAwaySeconds(), countedSeconds);
    credited = factories.LastOfflineCredit();
    // Cleared even when the offer is refused below, so the same seconds cannot make a second
    // offer.
    pendingSeconds = 0;
    // Written as a negated comparison so that a NaN reward is refused too; reward <= 0.0 would let
    // it through.
    if (!(reward > 0.0)) {
        return false;
    }
    // From here on, tickets of earlier offers claim nothing, and the paid mark is reset.
    offer.Open();
    RefreshTexts();
    return true;
}

void OfflineWindow::RefreshTexts() {
    Localization& texts = Localization::Instance();
    const std::string counted = StatsWindow::MinutesText(countedSeconds);
    SetText(txtDesc, texts.Format("offline.desc", {ToolMgr::ACNum(credited, false, 3)}));
    SetText(txtTime, texts.Format("offline.time", {counted, StatsWindow::MinutesText(awaySeconds)}));
    SetText(txtBonus, texts.Format("offline.bonus", {counted}));
    SetText(txtCount, ToolMgr::ACNum(reward, false, 3));
    SetText(txtAD, texts.Format("offline.ad", {ToolMgr::ACNum(reward * AD_MUL, false, 3)}));
    SetText(txtDiamond, texts.Format("offline.diamond", {ToolMgr::ACNum(reward * DIAMOND_MUL, false, 3)}));
    SetText(txtCost, std::to_string(diamondCost));
}

void OfflineWindow::OnADClick() {
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    // Taken now because the advertisement's reward arrives later. If ticket 3 was taken and a new
    // offer has since made 4 current, Collect refuses 3, pays nothing and leaves the new window
    // open.
    const uint32_t ticket = offer.Current();
    AdManager::Instance().ShowRewardAD(AD_PLACEMENT, [this, ticket] {
        if (Collect(ticket, AD_MUL)) {
            CloseWindow();
        }
    });
}

void OfflineWindow::Update() {
    BaseWindow::Update();
    if (hasOpen) {
        // After payment the price no longer matters, so the button does not turn grey because the
        // diamonds just spent are missing.
        SetAffordable(btnDiamond, offer.Paid() || CurrencyMgr::Instance().Diamond() >= diamondCost);
    }
}

void OfflineWindow::OnDiamondClick() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    // A paid offer ends here silently, without the tip. This check must come before the diamonds
    // are taken, since Collect would refuse a paid offer only after they were gone.
    if (offer.Paid() || wallet.Diamond() < diamondCost) {
        if (!offer.Paid()) {
            MsgTipWindow::ShowTip(Tr("tip.no_diamonds"));
        }
        return;
    }
    wallet.AddDiamond(-diamondCost);
    Collect(offer.Current(), DIAMOND_MUL);
    CloseWindow();
}

bool OfflineWindow::Collect(uint32_t ticket, int mul) {
    // Claim marks the offer paid before any coins are added, so a second call for the same offer
    // adds none. The result tells the advertisement path whether the window is its own to close.
    if (!offer.Claim(ticket)) {
        return false;
    }
    CurrencyMgr::Instance().AddCoin(reward * mul);
    Send::Post<SendType::ShowFlyCoin>(0, gameObject()->transform.WorldPosition(), FLY_COIN_COUNT);
    return true;
}

}  // namespace pawtel
