#include "core/launch.hpp"

#include <clocale>
#include <locale>

#include "core/battle_mgr.hpp"
#include "core/co_delegator.hpp"
#include "core/game_state_mgr.hpp"
#include "core/launch_hooks.hpp"
#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/log.hpp"

namespace pawtel {

void Launch::Awake() {
    Log::Info(" Launch Awake Begin......");
    Log::Info(" TamselFrameWork Version:0.1.5");
    Log::Info(" Factory Version:1.1.0");
    // Every number the game writes or reads uses "." as decimal point, whatever the user's locale.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // Start and InitClient need a CoDelegator instance, so one is added unless the object already
    // has it.
    if (gameObject()->GetComponent<CoDelegator>() == nullptr) {
        gameObject()->AddComponent<CoDelegator>();
    }
}

void Launch::Start() {
    CoDelegator::Instance().StartRoutine(InitClient());
}

Routine Launch::InitClient() {
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    // Table loading runs as a routine of its own, so frames keep coming while it works and the
    // wait is by its id.
    const RoutineId tables = CoDelegator::Instance().StartRoutine(LaunchHooks::LoadTables());
    co_await CoDelegator::WaitFor(tables);
    InitLogic();
}

void Launch::InitLogic() {
    LaunchHooks::RunStartUp();
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::Update() {
    LaunchHooks::RunFrame(BattleMgr::Instance().state == BattleState::Game);
}

void Launch::OnApplicationFocus(bool focus) {
    // The pause hook runs ahead of the save so that what it records on leaving can still be
    // written.
    LaunchHooks::Pause(!focus);
    // Coming back only lifts the pause; there is nothing to save then.
    if (!focus) {
        SaveData();
    }
}

void Launch::OnApplicationQuit() {
    LaunchHooks::Pause(true);
    SaveData();
}

// The managers holding unsaved state write it on SaveGame; the commit then makes it durable.
void Launch::SaveData() {
    Send::SendMsg(SendType::SaveGame);
    LocalSave::Flush();
}

}  // namespace pawtel
