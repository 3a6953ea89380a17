/*
 * Lifts the pause first, then lets the per-frame managers run.
 */
#include "core/battle_mgr.hpp"

#include "core/launch_hooks.hpp"

namespace pawtel {

void BattleMgr::StartBattle() {
    LaunchHooks::Pause(false);
    state = BattleState::Game;
}

}  // namespace pawtel
