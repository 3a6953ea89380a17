/*
 * Builds the HUD's parts from nodes of the window's own tree and passes opening, closing and frame
 * updates on to them. InitCtrl creates the parts, and the other methods use them without null
 * checks, so it has to run first. ShowBtn runs before the window opens and again on a FloorUnlock
 * message, until the factories have income. During Update the flying reward runs first and the
 * other parts are skipped while the screen is not shown.
 */
#include "ui/hud/main_window.hpp"

#include "engine/services/services.hpp"
#include "engine/ui/ui_system.hpp"
#include "model/factory_mgr.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/stats_window.hpp"
#include "ui/progression/offline_window.hpp"

namespace pawtel {

void MainWindow::InitCtrl() {
    GameObject& window = *gameObject();
    topPanelProxy = std::make_unique<TopPanelProxy>(FindObject(window, "Root/Top"));
    bottomPanelProxy = std::make_unique<BottomPanelProxy>(FindObject(window, "Root/Bottom"));
    flyRewardProxy = std::make_unique<FlyRewardProxy>(FindObject(window, "Root/FlyReward"));
    floorUnlockPanel = std::make_unique<FloorUnlockPanel>(FindObject(window, "Root/FloorPanel"),
                                                          FindObject(window, "Root/Top/btnBackpack"));
    // The guide takes the collect button from the bottom panel, so bottomPanelProxy has to be
    // built before this line.
    starterGuidePanel =
        std::make_unique<StarterGuidePanel>(FindObject(window, "Root/Guide"), bottomPanelProxy->btnCollect);
    btnSetting = FindControl<Button>(window, "Root/btnSetting");
    OnTap(btnSetting, [] { WindowMgr::Instance().OpenWindow<SettingWindow>(); });
    btnStats = FindControl<Button>(window, "Root/btnStats");
    OnTap(btnStats, [] { WindowMgr::Instance().OpenWindow<StatsWindow>(); });
    // The offline window must hear the time away, which comes before the request to open it.
    OfflineWindow::Instance();
}

void MainWindow::InitMsg() {
    msgScope.Register<&MainWindow::OnFloorUnlock>(SendType::FloorUnlock, this);
}

void MainWindow::OnOpen() {
    topPanelProxy->OnOpen();
    bottomPanelProxy->OnOpen();
    flyRewardProxy->OnOpen();
    floorUnlockPanel->OnOpen();
    starterGuidePanel->OnOpen();
}

void MainWindow::OnClose() {
    topPanelProxy->OnClose();
    bottomPanelProxy->OnClose();
    flyRewardProxy->OnClose();
    floorUnlockPanel->OnClose();
    starterGuidePanel->OnClose();
    BaseWindow::OnClose();
}

// The starter guide registers for LangChange itself while it is open, so the change is not passed
// on to it here.
void MainWindow::OnLangChange() {
    topPanelProxy->RefreshHotelName();
}

void MainWindow::Update() {
    BaseWindow::Update();
    // Runs ahead of the screen check below, so the flying reward keeps its time even while nothing
    // is drawn.
    flyRewardProxy->Update();
    // The running coin total, the boost timers and the next floor's panel only feed the screen:
    // the coin alone changes nearly every frame and would be printed for no one.
    if (!UiSystem::Instance().ScreenShown()) {
        return;
    }
    bottomPanelProxy->Update();
    topPanelProxy->Update(Time::DeltaTime());
    floorUnlockPanel->Update();
    starterGuidePanel->Update(Time::DeltaTime());
}

void MainWindow::ShowBtn() {
    // Once true, the flag ends every later call here, so a later loss of income cannot hide the
    // buttons. While it is false, each call asks the factories again and passes the answer on,
    // which also keeps the buttons hidden in a new game.
    if (isShowBtn) {
        return;
    }
    isShowBtn = FactoryMgr::Instance().HasIncome();
    topPanelProxy->ShowBtn(isShowBtn);
    bottomPanelProxy->ShowBtn(isShowBtn);
}

}  // namespace pawtel
