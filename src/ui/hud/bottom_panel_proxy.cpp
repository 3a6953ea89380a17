/*
 * Drives the HUD's bottom bar: its buttons, three count badges and the current factory's coin
 * text. The constructor looks up the controls, OnOpen draws everything and connects taps and
 * messages, and OnClose undoes those connections. Messages lead to small refresh methods that read
 * the managers again instead of keeping counts here. The coin text is the exception: shownCoin_
 * holds the amount last drawn, and coinChanged_ puts off a redraw until Update.
 */
#include "ui/hud/bottom_panel_proxy.hpp"

#include "core/send.hpp"
#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/tool_mgr.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "ui/framework/ui_effects.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/progression/achievement_window.hpp"
#include "ui/progression/mission_window.hpp"
#include "ui/progression/shop_window.hpp"
#include "ui/progression/upgrade_window.hpp"

namespace pawtel {
namespace {

// At zero the badge is hidden and its text left alone, so the old number may remain in it unseen.
void ShowBadge(GameObject* badge, Text* text, int count) {
    SetShown(badge, count > 0);
    if (count > 0) {
        SetText(text, std::to_string(count));
    }
}

}  // namespace

BottomPanelProxy::BottomPanelProxy(GameObject* panel) : go(panel) {
    // Without a panel no control is looked up.
    if (go == nullptr) {
        return;
    }
    btnShop = FindControl<Button>(*go, "btnShop");
    btnMisson = FindControl<Button>(*go, "btnMisson");
    btnCollect = FindControl<Button>(*go, "btnCollect");
    btnNext = FindControl<Button>(*go, "btnNext");
    btnPre = FindControl<Button>(*go, "btnPre");
    btnPortal = FindControl<Button>(*go, "btnPortal");
    btnUpgrade = FindControl<Button>(*go, "btnUpgrade");
    btnAchievement = FindControl<Button>(*go, "btnAchievement");
    txtGold = FindControl<Text>(*go, "btnCollect/txtGold");
    txtMissionTip = FindControl<Text>(*go, "btnMisson/tip/Text");
    txtAchievementTip = FindControl<Text>(*go, "btnAchievement/tip/Text");
    missionTip = FindObject(*go, "btnMisson/tip");
    achievementTip = FindObject(*go, "btnAchievement/tip");
    txtUpgradeTip = FindControl<Text>(*go, "btnUpgrade/tip/Text");
    upgradeTip = FindObject(*go, "btnUpgrade/tip");
    collectFx = FindObject(*go, "btnCollect/FX_box_ui");
    // The effect stays hidden until a collection plays it.
    SetShown(collectFx, false);
}

void BottomPanelProxy::OnOpen() {
    // Drawn before the listeners are added, so the bar starts from current values and not from the
    // last time it was open.
    Refresh();
    OnTap(btnShop, [] { WindowMgr::Instance().OpenWindow<ShopWindow>(); });
    OnTap(btnMisson, [] { WindowMgr::Instance().OpenWindow<MissionWindow>(); });
    OnTap(btnAchievement, [] { WindowMgr::Instance().OpenWindow<AchievementWindow>(); });
    OnTap(btnUpgrade, [] { WindowMgr::Instance().OpenWindow<UpgradeWindow>(); });
    OnTap(btnCollect, [this] { OnCollectClick(); });
    OnTap(btnNext, [this] { OnNextClick(); });
    OnTap(btnPre, [this] { OnPreClick(); });
    OnTap(btnPortal, [this] { OnPortalClick(); });
    msgScope_.Listen<SendType::WorldChange, &BottomPanelProxy::OnRefreshAchievement>(this);
    msgScope_.Register<&BottomPanelProxy::OnRefreshAchievement>(SendType::AchievementCanComplete, this);
    msgScope_.Register<&BottomPanelProxy::OnRefreshAchievement>(SendType::AchievementProfitChange, this);
    msgScope_.Register<&BottomPanelProxy::OnMissionTip>(SendType::MissionTip, this);
    // A change in any of these can alter how many upgrades are available, so the badge is counted
    // again for each.
    for (SendType kind :
         {SendType::GoldChange, SendType::DiamondChange, SendType::ResearchRefresh, SendType::WorldChange}) {
        msgScope_.Register<&BottomPanelProxy::OnUpgradeTip>(kind, this);
    }
    msgScope_.Register<&BottomPanelProxy::OnFloorUnlock>(SendType::FloorUnlock, this);
    msgScope_.Register<&BottomPanelProxy::OnFactorChange>(SendType::FactoryChange, this);
    msgScope_.Register<&BottomPanelProxy::OnUnlockAllView>(SendType::UnlockAllView, this);
    msgScope_.Listen<SendType::FactoryCoinChange, &BottomPanelProxy::OnFactoryCoinChange>(this);
}

void BottomPanelProxy::OnClose() {
    // Messages and taps are both dropped, because OnOpen adds them again each time.
    msgScope_.Clear();
    for (Button* button :
         {btnShop, btnMisson, btnAchievement, btnUpgrade, btnCollect, btnNext, btnPre, btnPortal}) {
        ClearTap(button);
    }
}

void BottomPanelProxy::Update() {
    // However many coin gains arrive between two updates, the text is formatted once for them.
    if (coinChanged_) {
        RefreshFactoryCoin();
    }
}

void BottomPanelProxy::Refresh() {
    RefreshMissionTip();
    RefreshFactoryCoin();
    RefreshWorldBtn();
    RefreshAchievement();
    RefreshUpgradeTip();
}

void BottomPanelProxy::RefreshMissionTip() {
    ShowBadge(missionTip, txtMissionTip, MissionMgr::Instance().CompleteCount());
}

void BottomPanelProxy::RefreshAchievement() {
    ShowBadge(achievementTip, txtAchievementTip, AchievementMgr::Instance().GetCanCompleteCount());
}

void BottomPanelProxy::RefreshUpgradeTip() {
    ShowBadge(upgradeTip, txtUpgradeTip, UpgradeMgr::Instance().GetCanUpgradeCount());
}

void BottomPanelProxy::RefreshFactoryCoin() {
    // Cleared before the factory check, so having no current factory does not cause a retry on
    // every update.
    coinChanged_ = false;
    // With no current factory the old text and shownCoin_ stay as they were.
    if (const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory()) {
        shownCoin_ = factory->Coin();
        SetText(txtGold, ToolMgr::ACNum(shownCoin_, false, 3));
    }
}

void BottomPanelProxy::OnFactoryCoinChange() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    // A drop is drawn at once, a rise waits for Update. With 500 shown, a change to 0 redraws
    // immediately, while 510 only sets the flag. Having no factory also only sets the flag.
    if (factory != nullptr && factory->Coin() < shownCoin_) {
        RefreshFactoryCoin();
    } else {
        coinChanged_ = true;
    }
}

void BottomPanelProxy::RefreshWorldBtn() {
    SetShown(btnNext, FactoryMgr::Instance().IsShowNextWorld());
    SetShown(btnPre, FactoryMgr::Instance().IsShowPreWorld());
}

void BottomPanelProxy::ShowBtn(bool isShow) {
    SetShown(btnShop, isShow);
}

void BottomPanelProxy::OnFactorChange() {
    // Redrawn directly, because the new factory's amount has no relation to the one shown and
    // could be higher, which the flag would delay.
    RefreshFactoryCoin();
    RefreshWorldBtn();
    Send::SendMsg(SendType::ShowTopPanel);
}

void BottomPanelProxy::OnUnlockAllView() {
    ShowBtn(true);
    Refresh();
}

void BottomPanelProxy::OnCollectClick() {
    FactoryMgr& factories = FactoryMgr::Instance();
    FactoryInfo* factory = factories.GetCurrentFactory();
    // Sent on every tap, before any coin is taken, even when there is no factory or nothing to
    // collect.
    Send::SendMsg(SendType::FactoryCoinCollect);
    if (factory == nullptr) {
        Send::Post<SendType::FactoryCoinChange>(factories.CurFactoryID());
        return;
    }
    // An empty factory skips both the collection and the burst, but the change message below still
    // goes out.
    if (factory->Coin() > 0.0) {
        factory->CollectCoin();
        UiEffects::Burst(collectFx);
    }
    // Posted after CollectCoin, so OnFactoryCoinChange can find an amount below shownCoin_ and
    // redraw without waiting for Update.
    Send::Post<SendType::FactoryCoinChange>(factories.CurFactoryID());
}

void BottomPanelProxy::OnNextClick() {
    Send::SendMsg(SendType::NextFactory);
}

void BottomPanelProxy::OnPreClick() {
    // The top panel is asked for before the switch to the previous factory; OnFactorChange asks
    // for it again once the factory has changed.
    Send::SendMsg(SendType::ShowTopPanel);
    Send::SendMsg(SendType::PreFactory);
}

void BottomPanelProxy::OnPortalClick() {
    Send::SendMsg(SendType::ShowPortal);
    Send::SendMsg(SendType::HideTopPanel);
}

}  // namespace pawtel
