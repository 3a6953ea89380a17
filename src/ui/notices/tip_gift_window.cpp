/*
 * Presents an opened cash gift and has it paid either plainly through OK or multiplied after a
 * rewarded advertisement. TipMgr holds the gift and does the paying; this window passes on the
 * choice and sends the flying coins when the returned amount is above zero. The advertisement path
 * first obtains a ticket from RequestTipAd, then ends it with GrantTipAd or FailedTipAd.
 */
#include "ui/notices/tip_gift_window.hpp"
#include "ui/notices/reward_ad_check.hpp"

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "engine/services/services.hpp"
#include "model/tool_mgr.hpp"
#include "progression/desc_text.hpp"
#include "progression/tip_gift.hpp"
#include "refdata/ref_tip_gift.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {

void TipGiftWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    GameObject& window = *gameObject();
    txtDesc = FindControl<Text>(window, "Root/BG/txtDesc");
    txtRewardCount = FindControl<Text>(window, "Root/BG/txtCount");
    btnAD = FindControl<Button>(window, "Root/BG/btnAD");
    txtAdMul = FindControl<Text>(window, "Root/BG/btnAD/layout/txtMul");
    txtADReward = FindControl<Text>(window, "Root/BG/btnAD/txtCount");
    SetText(txtAdMul, "x" + DescText::PlainNumber(TipMgr::adMul));
    // Hidden only when the window is made, so the wait shows on the first gift alone.
    SetShown(btnOK, false);
}

void TipGiftWindow::OnPreOpen() {
    TipInfoWindow::OnPreOpen();
    // The base Update also calls this when a new ticket arrives, so a wait already running must
    // not start again. After a close in mid-wait the remaining time is kept and goes on once the
    // window is open again.
    if (!IsShown(btnOK) && okDelay < 0.0f) {
        okDelay = OK_DELAY_SECONDS;
    }
}

void TipGiftWindow::InitMsg() {
    TipInfoWindow::InitMsg();
    OnTap(btnAD, [this] { OnADClick(); });
}

void TipGiftWindow::ClearMsg() {
    TipInfoWindow::ClearMsg();
    ClearTap(btnAD);
}

void TipGiftWindow::Update() {
    TipInfoWindow::Update();
    if (okDelay >= 0.0f && hasOpen) {
        // Unscaled time keeps the wait at two real seconds whatever the game's time scale.
        okDelay -= Time::UnscaledDeltaTime();
        if (okDelay < 0.0f) {
            SetShown(btnOK, true);
        }
    }
}

void TipGiftWindow::Refresh() {
    const TipOpening& opening = Opening();
    SetText(txtTitle, Tr("gift.title"));
    if (opening.tip == nullptr) {
        return;
    }
    const auto& gift = static_cast<const TipGiftInfo&>(*opening.tip);
    SetSprite(imgIcon, "UI/" + std::string(gift.GetIconStr(true, 0)));
    SetText(txtDesc, TableTexts::GiftDesc(*gift.refTipGift));
    SetText(txtRewardCount, ToolMgr::ACNum(opening.reward, false, 3));
    SetText(txtADReward, ToolMgr::ACNum(opening.reward * TipMgr::adMul, false, 3));
}

void TipGiftWindow::OnOKClick() {
    // Collected before closing, because OnPreClose hands the tip back to the manager.
    if (TipMgr::Instance().CollectTip(Kind, 1.0f) > 0.0) {
        FlyCoins();
    }
    CloseWindow();
}

void TipGiftWindow::OnADClick() {
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    uint32_t ticket = 0;
    if (!TipMgr::Instance().RequestTipAd(ticket)) {
        return;
    }
    const bool asked = AdManager::Instance().ShowRewardAD(
        AD_PLACEMENT,
        [this, ticket] {
            if (TipMgr::Instance().GrantTipAd(ticket) > 0.0) {
                FlyCoins();
            }
            // By the time the report comes another gift may be open; the window then stays for it.
            if (Opening().tip == nullptr) {
                CloseWindow();
            }
        },
        [ticket] { TipMgr::Instance().FailedTipAd(ticket); });
    // An advertisement that was turned down at once ends its ticket here.
    if (!asked) {
        TipMgr::Instance().FailedTipAd(ticket);
    }
}

void TipGiftWindow::FlyCoins() {
    GameObject* from = btnAD != nullptr ? btnAD->gameObject() : gameObject();
    Send::Post<SendType::ShowFlyCoin>(int32_t{0}, from->transform.WorldPosition(), int32_t{FLY_COIN_COUNT});
}

}  // namespace pawtel
