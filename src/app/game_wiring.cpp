#include "app/game_wiring.hpp"

#include "automation/ads_commands.hpp"
#include "automation/command_registry.hpp"
#include "automation/control_commands.hpp"
#include "automation/core_commands.hpp"
#include "automation/economy_commands.hpp"
#include "automation/hud_state.hpp"
#include "automation/input_commands.hpp"
#include "automation/invariants.hpp"
#include "automation/growth_commands.hpp"
#include "automation/save_transfer.hpp"
#include "automation/reward_commands.hpp"
#include "automation/saves_commands.hpp"
#include "automation/scene_commands.hpp"
#include "automation/settings_commands.hpp"
#include "automation/state_dump.hpp"
#include "automation/ui_commands.hpp"
#include "core/battle_mgr.hpp"
#include "core/co_delegator.hpp"
#include "core/game_state_mgr.hpp"
#include "core/grade_mgr.hpp"
#include "core/launch_hooks.hpp"
#include "core/level_mgr.hpp"
#include "engine/anim/anim_components.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/offline_mgr.hpp"
#include "model/time_mgr.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/boost_mgr.hpp"
#include "progression/ceo_mgr.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/play_stats.hpp"
#include "progression/rate_mgr.hpp"
#include "progression/settings_mgr.hpp"
#include "progression/shop_mgr.hpp"
#include "progression/spin_mgr.hpp"
#include "progression/tip_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_data_mgr.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/floor_label.hpp"
#include "scene/scene_hooks.hpp"
#include "scene/scene_windows.hpp"
#include "ui/framework/service_window_ctrl.hpp"
#include "ui/framework/window_components.hpp"
#include "ui/framework/window_mgr.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/hud/top_panel_proxy.hpp"
#include "ui/notices/msg_tip_window.hpp"
#include "ui/progression/progression_windows.hpp"
#include "ui/rooms/new_floor_window.hpp"
#include "ui/rooms/new_world_window.hpp"
#include "ui/rooms/room_upgrade_window.hpp"
#include "ui/text/localization.hpp"

namespace pawtel {
namespace {

// Long enough to read a sentence with a date or a file name in it.
constexpr float SAVE_NOTICE_SECONDS = 8.0f;

// A start that found the save damaged says so once, on screen, in the player's language. It waits
// for play to begin: the switch to the main state closes every window open before it.
Routine ShowSaveNoticeInPlay(SaveTransfer::StartNotice notice) {
    co_await WaitUntil{[] { return GameStateMgr::Instance().curState == GameState::Main; }};
    const bool restored = notice.kind == SaveTransfer::StartNotice::Kind::RestoredFromBackup;
    const std::string detail[] = {notice.detail};
    MsgTipWindow::ShowTip(Tr(restored ? "save.restored_from_backup" : "save.started_fresh"), detail,
                          SAVE_NOTICE_SECONDS);
}

}  // namespace

void WireGame() {
    RegisterRenderComponents();
    RegisterAnimComponents();
    RegisterFxComponents();
    RegisterWindowComponents();
    RegisterProgressionWindows();
    InstallSceneHooks();
    SceneWindows::Install({
        .openRoomUpgrade = [](FloorInfo& floor) { RoomUpgradeWindow::OpenFor(floor); },
        .openNewFloor = [](FloorInfo& floor) { NewFloorWindow::OpenFor(floor); },
        .openNewWorld = [] { WindowMgr::Instance().OpenWindow<NewWorldWindow>(); },
        .closeNewWorld = [] { WindowMgr::Instance().CloseWindow(NewWorldWindow::TYPE_NAME); },
        .openCount = [] { return WindowMgr::Instance().openList.size(); },
    });
    WindowRequests::SetHandler(&WindowMgr::Instance());
    TopPanelProxy::SetClosestQuery([] { return CameraViewMgr::Instance().IsClosest; });
    FloorLabel::SetFormQuery([] { return std::string_view(Tr("floor.label")); });
    InstallSettingsExport();
    LaunchHooks::SetTableLoader([] {
        RefDataMgr::Instance().InitBasic();
        return RefDataMgr::Instance().Init();
    });
    // The start-up backup is taken of the checked store, so a bad value never reaches a backup.
    LaunchHooks::SetInit(InitStep::SaveCheck, [] {
        SaveTransfer::CheckStoreAtStart();
        SaveTransfer::Backup();
        if (std::optional<SaveTransfer::StartNotice> notice = SaveTransfer::TakeStartNotice()) {
            CoDelegator::Instance().StartRoutine(ShowSaveNoticeInPlay(std::move(*notice)));
        }
    });
    LaunchHooks::SetInit(InitStep::SettingsMgr, [] {
        SettingsMgr::Instance().Init();
        Localization::Instance().Init();
    });
    LaunchHooks::SetInit(InitStep::ObjectPool, [] { ObjectPool::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::BattleMgr, [] { BattleMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::GradeMgr, [] { GradeMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::CurrencyMgr, [] {
        CurrencyMgr::Instance().Init();
        PlayStats::Instance().Init();
    });
    LaunchHooks::SetInit(InitStep::MissionMgr, [] {
        MissionMgr::Instance().InitList();
        MissionMgr::Instance().InitMsg();
    });
    LaunchHooks::SetInit(InitStep::CEOMgr, [] { CEOMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::UpgradeMgr, [] { UpgradeMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::AchievementMgr, [] { AchievementMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::BoostMgr, [] { BoostMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::ShopMgr, [] { ShopMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::SpinMgr, [] { SpinMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::SettingsMgrAgain, [] {
        SettingsMgr::Instance().Init();
        SettingWindow::ApplyTextSize();
    });
    LaunchHooks::SetInit(InitStep::OfflineMgr, [] { OfflineMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::FactoryMgr, [] { FactoryMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::RateMgr, [] {
        RateMgr::Instance().Init();
        ServiceWindowCtrl::Instance();
    });
    LaunchHooks::SetInit(InitStep::TimeMgr, [] { TimeMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::TipMgr, [] { TipMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::LevelMgr,
                         [] { LevelMgr::Instance().Init(ObjectPool::Instance().Get("Env", false)); });
    LaunchHooks::SetPause([](bool paused) { OfflineMgr::Instance().OnPause(paused); });
    LaunchHooks::SetUpdate(UpdateStep::TimeMgr, [] {
        TimeMgr::Instance().Update(FactoryMgr::Instance().FactorysPerSecondIncome());
    });
    LaunchHooks::SetUpdate(UpdateStep::FactoryMgr, [] {
        FactoryMgr::Instance().Update();
        OfflineMgr::Instance().Update();
        PlayStats::Instance().Update(Time::UnscaledDeltaTime(),
                                     FactoryMgr::Instance().FactorysPerSecondIncome());
        SaveTransfer::Played(Time::UnscaledDeltaTime());
    });
    LaunchHooks::SetUpdate(UpdateStep::BoostMgr, [] { BoostMgr::Instance().Update(); });
    LaunchHooks::SetUpdate(UpdateStep::TipMgr, [] { TipMgr::Instance().Update(); });
}

void RegisterAllCommands(CommandRegistry& commands, StateDump& state) {
    RegisterCoreStateFields(state);
    RegisterCoreCommands(commands, state);
    RegisterEconomyStateFields(state);
    RegisterEconomyCommands(commands);
    RegisterGrowthStateFields(state);
    RegisterSettingsStateFields(state);
    RegisterGrowthCommands(commands);
    RegisterSettingsCommands(commands);
    RegisterUiCommands(commands);
    RegisterInputCommands(commands);
    RegisterControlCommands(commands);
    RegisterAdsCommands(commands, state);
    RegisterRewardCommands(commands, state);
    RegisterSceneCommands(commands, state);
    RegisterHudStateFields(state);
    RegisterHudCommands(commands);
    RegisterSavesCommands(commands, state);
    RegisterInvariantCommands(commands);
}

}  // namespace pawtel
