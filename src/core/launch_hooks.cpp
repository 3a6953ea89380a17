#include "core/launch_hooks.hpp"

#include <fmt/format.h>

#include "engine/services/missing_hook.hpp"

namespace pawtel {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(InitStep::COUNT)> INIT_STEP_NAMES = {
    "SaveCheck",  "SettingsMgr", "ObjectPool",     "BattleMgr",      "GradeMgr", "CurrencyMgr",
    "MissionMgr", "CEOMgr",      "UpgradeMgr",     "AchievementMgr", "BoostMgr", "ShopMgr",
    "SpinMgr",    "SettingsMgr", "OfflineMgr",     "FactoryMgr",     "RateMgr",  "TimeMgr",
    "TipMgr",     "LevelMgr",    "FactoryViewMgr", "CameraViewMgr"};

constexpr std::array<std::string_view, static_cast<size_t>(UpdateStep::COUNT)> UPDATE_STEP_NAMES = {
    "TimeMgr", "FactoryMgr", "BoostMgr", "TipMgr", "ClickCtrl", "FactoryViewMgr", "CameraViewMgr"};

Routine NoTables() {
    co_return;
}

}  // namespace

std::string_view InitStepName(InitStep step) {
    return INIT_STEP_NAMES[static_cast<size_t>(step)];
}

std::string_view UpdateStepName(UpdateStep step) {
    return UPDATE_STEP_NAMES[static_cast<size_t>(step)];
}

LaunchHooks& LaunchHooks::Get() {
    static LaunchHooks hooks;
    return hooks;
}

void LaunchHooks::RunInit(InitStep step) {
    if (Action action = Get().init_[static_cast<size_t>(step)]) {
        action();
    } else {
        ReportMissingHook(fmt::format("LaunchHooks: the start-up step {}", InitStepName(step)));
    }
}

void LaunchHooks::RunUpdate(UpdateStep step) {
    if (Action action = Get().update_[static_cast<size_t>(step)]) {
        action();
    } else {
        ReportMissingHook(fmt::format("LaunchHooks: the frame step {}", UpdateStepName(step)));
    }
}

void LaunchHooks::Pause(bool paused) {
    if (PauseAction action = Get().pause_) {
        action(paused);
    } else {
        ReportMissingHook("LaunchHooks: the pause step");
    }
}

Routine LaunchHooks::LoadTables() {
    if (Get().tableLoader_ == nullptr) {
        ReportMissingHook("LaunchHooks: the table loader");
        return NoTables();
    }
    return Get().tableLoader_();
}

}  // namespace pawtel
