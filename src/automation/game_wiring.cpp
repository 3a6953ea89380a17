/*
 * Connects the launch sequence to the managers and fills the script registry. WireGame only stores
 * functions in the launch hooks, so no manager is touched until a hook runs.
 */
#include "automation/game_wiring.hpp"

#include "automation/command_registry.hpp"
#include "automation/core_commands.hpp"
#include "automation/state_dump.hpp"
#include "core/battle_mgr.hpp"
#include "core/launch_hooks.hpp"
#include "core/level_mgr.hpp"
#include "model/time_mgr.hpp"
#include "refdata/object_pool.hpp"
#include "refdata/ref_data_mgr.hpp"

namespace pawtel {

void WireGame() {
    LaunchHooks::SetTableLoader([] {
        // The basic tables are set up before the rest, and only Init's result reaches the caller.
        RefDataMgr::Instance().InitBasic();
        return RefDataMgr::Instance().Init();
    });
    LaunchHooks::SetInit(InitStep::ObjectPool, [] { ObjectPool::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::BattleMgr, [] { BattleMgr::Instance().Init(); });
    LaunchHooks::SetInit(InitStep::TimeMgr, [] { TimeMgr::Instance().Init(); });
    // Takes "Env" from the object pool, so the pool's step has to run before this one.
    LaunchHooks::SetInit(InitStep::LevelMgr,
                         [] { LevelMgr::Instance().Init(ObjectPool::Instance().Get("Env", false)); });
    // No factory earns yet, so no minute of play is counted.
    LaunchHooks::SetUpdate(UpdateStep::TimeMgr, [] { TimeMgr::Instance().Update(0.0); });
}

void RegisterAllCommands(CommandRegistry& commands, StateDump& state) {
    RegisterCoreStateFields(state);
    // The `state` command keeps a reference to this StateDump, so the dump must outlive the
    // registry.
    RegisterCoreCommands(commands, state);
}

}  // namespace pawtel
