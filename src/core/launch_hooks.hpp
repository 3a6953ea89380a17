#pragma once

#include <array>
#include <string_view>

#include "engine/routines/routine.hpp"

namespace pawtel {

// The start-up and frame order names managers of every layer, but the start-up code sits below
// them. Each layer installs its steps here when the application is wired together. Every step is
// installed: one that was not is a wiring fault, reported by name (missing_hook.hpp) and skipped.
enum class InitStep {
    // The stored values are judged against the tables before any manager reads one.
    SaveCheck,
    SettingsMgr,
    ObjectPool,
    BattleMgr,
    GradeMgr,
    CurrencyMgr,
    MissionMgr,
    CEOMgr,
    UpgradeMgr,
    AchievementMgr,
    BoostMgr,
    ShopMgr,
    SpinMgr,
    SettingsMgrAgain,
    OfflineMgr,
    FactoryMgr,
    RateMgr,
    TimeMgr,
    TipMgr,
    LevelMgr,
    FactoryViewMgr,
    CameraViewMgr,
    COUNT
};

// TimeMgr runs every frame; the others only while play runs.
enum class UpdateStep {
    TimeMgr,
    FactoryMgr,
    BoostMgr,
    TipMgr,
    ClickCtrl,
    FactoryViewMgr,
    CameraViewMgr,
    COUNT
};

std::string_view InitStepName(InitStep step);
std::string_view UpdateStepName(UpdateStep step);

class LaunchHooks {
  public:
    using Action = void (*)();
    using PauseAction = void (*)(bool paused);
    using RoutineFactory = Routine (*)();

    static void SetInit(InitStep step, Action action) { Get().init_[static_cast<size_t>(step)] = action; }
    static void SetUpdate(UpdateStep step, Action action) {
        Get().update_[static_cast<size_t>(step)] = action;
    }
    // The offline tracker's pause and resume (leaving records the moment, coming back settles it).
    static void SetPause(PauseAction action) { Get().pause_ = action; }
    // The routine that loads the reference tables while the loading window shows.
    static void SetTableLoader(RoutineFactory factory) { Get().tableLoader_ = factory; }

    static void RunInit(InitStep step);
    static void RunUpdate(UpdateStep step);
    static void Pause(bool paused);
    static Routine LoadTables();
    static void ResetForTest() { Get() = LaunchHooks(); }

  private:
    static LaunchHooks& Get();

    std::array<Action, static_cast<size_t>(InitStep::COUNT)> init_{};
    std::array<Action, static_cast<size_t>(UpdateStep::COUNT)> update_{};
    PauseAction pause_ = nullptr;
    RoutineFactory tableLoader_ = nullptr;
};

}  // namespace pawtel
