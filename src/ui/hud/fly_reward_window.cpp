/*
 * Shows one bonus offer and pays it after a rewarded advertisement. Prepare stores the kind and
 * amount, opens a ticket and shows the one button that fits; a tap on it reaches OnADClick, which
 * starts the advertisement with that ticket. The callback ends in Grant, which claims the ticket,
 * pays according to the stored kind and closes the window.
 */
#include "ui/hud/fly_reward_window.hpp"

#include "ads/ad_manager.hpp"
#include "core/send.hpp"
#include "engine/ui/image.hpp"
#include "model/currency_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "ui/framework/ui_effects.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/notices/reward_ad_check.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {

void FlyRewardWindow::InitCtrl() {
    GameObject& window = *gameObject();
    bg = FindObject(window, "Root/BG");
    btnClose = FindControl<Button>(window, "Root/BG/btnClose");
    txtTitle = FindControl<Text>(window, "Root/BG/txtTitle");
    imgIcon = FindControl<Image>(window, "Root/BG/imgIcon");
    txtDesc = FindControl<Text>(window, "Root/BG/txtDesc");
    txtReward = FindControl<Text>(window, "Root/BG/txtReward");
    btnCollect = FindControl<Button>(window, "Root/BG/btnCollect");
    btnBoost = FindControl<Button>(window, "Root/BG/btnBoost");
    btnAutoCollect = FindControl<Button>(window, "Root/BG/btnAutoCollect");
}

void FlyRewardWindow::InitMsg() {
    OnTap(btnClose, [this] { CloseWindow(); });
    // The three buttons share one handler, since the kind is read from curRewardType and not from
    // the button tapped.
    for (Button* button : {btnCollect, btnBoost, btnAutoCollect}) {
        OnTap(button, [this] { OnADClick(); });
    }
}

void FlyRewardWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    for (Button* button : {btnClose, btnCollect, btnBoost, btnAutoCollect}) {
        ClearTap(button);
    }
}

void FlyRewardWindow::Prepare(FlyRewardType type, double offered) {
    curRewardType = type;
    reward = offered;
    // Opens the ticket that OnADClick will read, so it belongs to the offer stored just above.
    offer.Open();
    RefreshTexts();
    SetShown(txtReward, type == FlyRewardType::Coin);
    SetShown(txtDesc, type != FlyRewardType::Coin);
    SetShown(btnCollect, type == FlyRewardType::Coin);
    SetShown(btnBoost, type == FlyRewardType::Boost);
    SetShown(btnAutoCollect, type == FlyRewardType::AutoCollect);
}

// Also runs on a language change, so it works from the stored kind and amount alone.
void FlyRewardWindow::RefreshTexts() {
    std::string_view title = "fly.coin.title";
    std::string_view desc;
    std::string_view icon = "UI/coin_34";
    switch (curRewardType) {
        case FlyRewardType::Boost:
            title = "fly.boost.title";
            desc = "fly.boost.desc";
            icon = "UI/energy";
            break;
        case FlyRewardType::AutoCollect:
            title = "fly.autocollect.title";
            desc = "fly.autocollect.desc";
            icon = "UI/Bonus_5B";
            break;
        case FlyRewardType::Coin:
            break;
    }
    SetText(txtTitle, Tr(title));
    // A coin offer has no description, so the empty key is not sent through Tr.
    SetText(txtDesc, desc.empty() ? std::string_view() : std::string_view(Tr(desc)));
    SetText(txtReward, ToolMgr::ACNum(reward, false, 3));
    if (imgIcon != nullptr) {
        imgIcon->sprite = icon;
    }
    for (Button* button : {btnCollect, btnBoost, btnAutoCollect}) {
        SetText(button != nullptr ? FindControl<Text>(*button->gameObject(), "Text") : nullptr,
                Tr("fly.watch"));
    }
}

void FlyRewardWindow::OnPreOpen() {
    if (bg != nullptr) {
        // Starts at zero scale so the background isn't seen at full size before OnOpen pops it in.
        bg->transform.SetLocalScale(glm::vec3(0.0f));
    }
}

void FlyRewardWindow::OnOpen() {
    UiEffects::PopIn(bg, BG_SCALE_TIME);
}

void FlyRewardWindow::OnADClick() {
    if (!RewardAdReadyOrTip(AD_PLACEMENT)) {
        return;
    }
    // The ticket is read when the advertisement starts and travels with the callback, so the
    // reward stays tied to this offer and not to whichever one is current when it ends.
    const uint32_t ticket = offer.Current();
    AdManager::Instance().ShowRewardAD(AD_PLACEMENT, [this, ticket] { Grant(ticket); });
}

void FlyRewardWindow::Grant(uint32_t ticket) {
    // The claim comes before any payment: a ticket that is refused pays nothing and leaves the
    // window as it is.
    if (!offer.Claim(ticket)) {
        return;
    }
    switch (curRewardType) {
        case FlyRewardType::Boost:
            Send::SendMsg(SendType::OpenBoost);
            break;
        case FlyRewardType::AutoCollect:
            Send::SendMsg(SendType::OpenAutoCollect);
            break;
        case FlyRewardType::Coin: {
            CurrencyMgr::Instance().AddCoin(reward);
            // Where the coins start is read while the window is still open; without a collect
            // button they start at the origin.
            const glm::vec3 from =
                btnCollect != nullptr ? btnCollect->gameObject()->transform.WorldPosition() : glm::vec3(0.0f);
            Send::Post<SendType::ShowFlyCoin>(0, from, FLY_COIN_COUNT);
            break;
        }
    }
    CloseWindow();
}

}  // namespace pawtel
