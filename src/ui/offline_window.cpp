/*
 * Offers the coins earned during an absence, multiplied by AD_MUL for an advertisement or
 * DIAMOND_MUL for diamonds. OpenWindow stores the seconds before asking the window manager to
 * open, and PrepareOffer turns them into the reward and a fresh offer. Both paying buttons end in
 * Collect, where the offer's ticket decides whether coins are paid.
 */
#include "ui/offline_window.hpp"

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "ui/localization.hpp"
#include "ui/msg_tip_window.hpp"
#include "ui/reward_ad_check.hpp"
#include "ui/ui_find.hpp"
#include "ui/window_mgr.hpp"

namespace pawtel {

void OfflineWindow::InitCtrl() {
    GameObject& window = *gameObject();
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtCount = FindControl<Text>(window, "Root/BG/missionsBg/txtCount");
    btnAD = FindControl<Button>(window, "Root/BG/btnAD");
    btnDiamond = FindControl<Button>(window, "Root/BG/btnDiamond");
    txtCost = FindControl<Text>(window, "Root/BG/btnDiamond/txtCount");
    lifeScope_.Register<&OfflineWindow::OnOfflineTimeGain>(SendType::OfflineTimeGain, this);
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
    pendingSeconds = seconds;
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

// More than a query: it uses up pendingSeconds, so another call before new seconds are stored
// computes 0 and returns false.
bool OfflineWindow::CanOpen() {
    return PrepareOffer();
}

bool OfflineWindow::PrepareOffer() {
    // An income of 20 per second over 3600 s gives 72000.
    reward = FactoryMgr::Instance().FactorysPerSecondIncome() * static_cast<double>(pendingSeconds);
    pendingSeconds = 0;
    // Written as a negation so that NaN is refused along with zero and negative rewards.
    if (!(reward > 0.0)) {
        return false;
    }
    offer.Open();
    RefreshTexts();
    return true;
}

void OfflineWindow::RefreshTexts() {
    SetText(txtCount, ToolMgr::ACNum(reward, false, 3));
    SetText(txtCost, std::to_string(diamondCost));
}

void OfflineWindow::OnADClick() {
    if (!RewardAdReadyOrTip()) {
        return;
    }
    // The ticket is taken now, so the later report claims this offer and not whichever is current
    // by then.
    const uint32_t ticket = offer.Current();
    AdManager::Instance().ShowRewardAD(AD_PLACEMENT, [this, ticket] {
        if (Collect(ticket, AD_MUL)) {
            CloseWindow();
        }
    });
}

void OfflineWindow::OnDiamondClick() {
    CurrencyMgr& wallet = CurrencyMgr::Instance();
    // Paid is tested first, so a repeated tap neither charges again nor complains about diamonds;
    // a balance equal to the cost is enough.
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
    // Claiming comes before paying, so a refused ticket adds no coins.
    if (!offer.Claim(ticket)) {
        return false;
    }
    CurrencyMgr::Instance().AddCoin(reward * mul);
    Send::SendMsg(SendType::ShowFlyCoin, 0, gameObject()->transform.WorldPosition(), FLY_COIN_COUNT);
    return true;
}

}  // namespace pawtel
