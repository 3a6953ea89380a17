#include "app/launch_order.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <optional>
#include <string>

#include "ads/ad_manager.hpp"
#include "automation/save_transfer.hpp"
#include "core/battle_mgr.hpp"
#include "core/co_delegator.hpp"
#include "core/game_state_mgr.hpp"
#include "core/grade_mgr.hpp"
#include "core/level_mgr.hpp"
#include "core/time_delay_ctrl.hpp"
#include "engine/services/missing_hook.hpp"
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
#include "scene/click_ctrl.hpp"
#include "scene/factory_view_mgr.hpp"
#include "ui/framework/service_window_ctrl.hpp"
#include "ui/framework/sound_mgr.hpp"
#include "ui/hud/setting_window.hpp"
#include "ui/notices/msg_tip_window.hpp"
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

// The start-up backup is taken of the checked store, so a bad value never reaches a backup.
void CheckSave() {
    SaveTransfer::CheckStoreAtStart();
    SaveTransfer::Backup();
    if (std::optional<SaveTransfer::StartNotice> notice = SaveTransfer::TakeStartNotice()) {
        CoDelegator::Instance().StartRoutine(ShowSaveNoticeInPlay(std::move(*notice)));
    }
}

// A manager that something else makes when it is wanted (the game's boot, a start-up row, a first
// delayed call): the frame advances it from then on, and a fixture that never made it runs without.
template <class T>
void AdvanceIfMade() {
    if (T::Exists()) {
        T::Instance().Update();
    }
}

// Each row after the rows whose state it reads: the stored values are judged before any manager
// reads one, the language before any window shows a text, the CEOs, research and achievements
// before the factories (each floor sums their bonuses when it is built), the models before the
// views that show them.
constexpr StartUpRow START_UP[] = {
    {"SaveCheck", CheckSave},
    {"SettingsMgr", [] { SettingsMgr::Instance().Init(); }},
    {"Localization", [] { Localization::Instance().Init(); }},
    {"ObjectPool", [] { ObjectPool::Instance().Init(); }},
    {"BattleMgr", [] { BattleMgr::Instance().Init(); }},
    {"GradeMgr", [] { GradeMgr::Instance().Init(); }},
    {"CurrencyMgr", [] { CurrencyMgr::Instance().Init(); }},
    {"PlayStats", [] { PlayStats::Instance().Init(); }},
    {"MissionMgr",
     [] {
         MissionMgr::Instance().InitList();
         MissionMgr::Instance().InitMsg();
     }},
    {"CEOMgr", [] { CEOMgr::Instance().Init(); }},
    {"UpgradeMgr", [] { UpgradeMgr::Instance().Init(); }},
    {"AchievementMgr", [] { AchievementMgr::Instance().Init(); }},
    {"BoostMgr", [] { BoostMgr::Instance().Init(); }},
    {"ShopMgr", [] { ShopMgr::Instance().Init(); }},
    {"SpinMgr", [] { SpinMgr::Instance().Init(); }},
    // The switches read once more, and the stored text size and interface scale applied to what is
    // drawn from here on.
    {"SettingsMgrAgain",
     [] {
         SettingsMgr::Instance().Init();
         SettingWindow::ApplyTextSize();
         SettingWindow::ApplyInterfaceScale();
     }},
    {"OfflineMgr", [] { OfflineMgr::Instance().Init(); }},
    {"FactoryMgr", [] { FactoryMgr::Instance().Init(); }},
    {"RateMgr", [] { RateMgr::Instance().Init(); }},
    {"ServiceWindowCtrl", [] { ServiceWindowCtrl::Instance(); }},
    {"TimeMgr", [] { TimeMgr::Instance().Init(); }},
    {"TipMgr", [] { TipMgr::Instance().Init(); }},
    {"LevelMgr", [] { LevelMgr::Instance().Init(ObjectPool::Instance().Get("Env", false)); }},
    {"FactoryViewMgr", [] { FactoryViewMgr::Instance().Init(); }},
    {"CameraViewMgr", [] { CameraViewMgr::Instance().Init(); }},
};

// The clock and the wheel first, in every state; then, in play only, the models advance before
// the views read them; last, in every state, what follows the frame's changes: the sounds, the
// advertisements, the windows that show other systems' state, and the delayed calls.
constexpr FrameRow FRAME_ORDER[] = {
    {"TimeMgr", false, [] { TimeMgr::Instance().Update(FactoryMgr::Instance().FactorysPerSecondIncome()); }},
    {"SpinMgr", false, [] { SpinMgr::Instance().AdvanceTurn(); }},
    {"FactoryMgr", true, [] { FactoryMgr::Instance().Update(); }},
    {"OfflineMgr", true, [] { OfflineMgr::Instance().Update(); }},
    {"PlayStats", true,
     [] {
         PlayStats::Instance().Update(Time::UnscaledDeltaTime(),
                                      FactoryMgr::Instance().FactorysPerSecondIncome());
     }},
    {"PlayTime", true, [] { SaveTransfer::Played(Time::UnscaledDeltaTime()); }},
    {"BoostMgr", true, [] { BoostMgr::Instance().Update(); }},
    {"TipMgr", true, [] { TipMgr::Instance().Update(); }},
    {"ClickCtrl", true, [] { ClickCtrl::Instance().Update(); }},
    {"FactoryViewMgr", true, [] { FactoryViewMgr::Instance().Update(); }},
    {"CameraViewMgr", true, [] { CameraViewMgr::Instance().Update(); }},
    {"SoundMgr", false, AdvanceIfMade<SoundMgr>},
    {"AdManager", false, AdvanceIfMade<AdManager>},
    {"ServiceWindowCtrl", false, AdvanceIfMade<ServiceWindowCtrl>},
    {"TimeDelayCtrl", false, AdvanceIfMade<TimeDelayCtrl>},
};

template <class Row>
void RunNamed(std::span<const Row> rows, std::initializer_list<std::string_view> names,
              std::string_view list) {
    // The list is checked before any row runs, so a misspelt name stops a fixture before it starts.
    for (std::string_view name : names) {
        if (std::none_of(rows.begin(), rows.end(), [name](const Row& row) { return row.name == name; })) {
            ReportMissingHook(fmt::format("LaunchOrder: the {} step {}", list, name));
        }
    }
    for (const Row& row : rows) {
        if (std::find(names.begin(), names.end(), row.name) != names.end()) {
            row.run();
        }
    }
}

}  // namespace

std::span<const StartUpRow> LaunchOrder::StartUpList() {
    return START_UP;
}

std::span<const FrameRow> LaunchOrder::FrameOrder() {
    return FRAME_ORDER;
}

void LaunchOrder::Install() {
    LaunchHooks::SetStartUp(START_UP);
    LaunchHooks::SetFrame(FRAME_ORDER);
    LaunchHooks::SetTableLoader([] {
        RefDataMgr::Instance().InitBasic();
        return RefDataMgr::Instance().Init();
    });
    LaunchHooks::SetPause([](bool paused) { OfflineMgr::Instance().OnPause(paused); });
}

void LaunchOrder::RunStartUpSteps(std::initializer_list<std::string_view> names) {
    RunChosen(StartUpList(), names);
}

void LaunchOrder::RunFrameSteps(std::initializer_list<std::string_view> names) {
    RunChosen(FrameOrder(), names);
}

void LaunchOrder::RunChosen(std::span<const StartUpRow> rows, std::initializer_list<std::string_view> names) {
    RunNamed(rows, names, "start-up");
}

void LaunchOrder::RunChosen(std::span<const FrameRow> rows, std::initializer_list<std::string_view> names) {
    RunNamed(rows, names, "frame");
}

}  // namespace pawtel
