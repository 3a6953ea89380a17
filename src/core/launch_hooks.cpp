/*
 * Keeps one table of function pointers that upper layers fill and the start-up code calls by step.
 * An empty slot is skipped, so the boot runs even with nothing installed.
 */
#include "core/launch_hooks.hpp"

namespace pawtel {
namespace {

// Indexed by InitStep, so both must keep the same order. "SettingsMgr" stands at 0 and again at
// 12, for SettingsMgrAgain.
constexpr std::array<std::string_view, static_cast<size_t>(InitStep::COUNT)> INIT_STEP_NAMES = {
    "SettingsMgr", "ObjectPool",     "BattleMgr",      "GradeMgr", "CurrencyMgr", "MissionMgr",
    "CEOMgr",      "UpgradeMgr",     "AchievementMgr", "BoostMgr", "ShopMgr",     "SpinMgr",
    "SettingsMgr", "OfflineMgr",     "FactoryMgr",     "RateMgr",  "TimeMgr",     "TipMgr",
    "LevelMgr",    "FactoryViewMgr", "CameraViewMgr"};

// Ends without waiting, so InitClient has a routine to wait for even when no loader is set.
Routine NoTables() {
    co_return;
}

}  // namespace

// The step must be below COUNT, as the index is not checked.
std::string_view InitStepName(InitStep step) {
    return INIT_STEP_NAMES[static_cast<size_t>(step)];
}

LaunchHooks& LaunchHooks::Get() {
    static LaunchHooks hooks;
    return hooks;
}

void LaunchHooks::RunInit(InitStep step) {
    if (Action action = Get().init_[static_cast<size_t>(step)]) {
        action();
    }
}

void LaunchHooks::RunUpdate(UpdateStep step) {
    if (Action action = Get().update_[static_cast<size_t>(step)]) {
        action();
    }
}

void LaunchHooks::Pause(bool paused) {
    if (PauseAction action = Get().pause_) {
        action(paused);
    }
}

Routine LaunchHooks::LoadTables() {
    return Get().tableLoader_ != nullptr ? Get().tableLoader_() : NoTables();
}

}  // namespace pawtel
