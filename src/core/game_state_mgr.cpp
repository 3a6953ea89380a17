/*
 * Moves the game from one screen to another. A switch records the old and new state, closes the
 * windows of all groups and then asks for those of the new state. Entering Main also starts play.
 */
#include "core/game_state_mgr.hpp"

#include <string>

#include "core/battle_mgr.hpp"
#include "core/window_requests.hpp"
#include "engine/services/log.hpp"

namespace pawtel {

std::string_view GameStateName(GameState state) {
    switch (state) {
        case GameState::None:
            return "None";
        case GameState::Loading:
            return "Loading";
        case GameState::Main:
            return "Main";
        case GameState::Battle:
            return "Battle";
        case GameState::GameOver:
            return "GameOver";
    }
    // Reached only by a number cast to GameState that matches no enumerator.
    return "";
}

void GameStateMgr::SwitchState(GameState state) {
    // This only logs; the switch goes on, so the state's windows are closed and requested again
    // and preState equals curState.
    if (state == curState) {
        Log::Error("The Same State, Please Check Code");
    }
    preState = curState;
    curState = state;
    // Closing comes before opening, or the new state's windows would be closed along with the old
    // ones.
    for (int group = 0; group < GAME_STATE_COUNT; ++group) {
        WindowRequests::CloseGroupWindow(group);
    }
    switch (state) {
        case GameState::None:
            break;
        case GameState::Loading:
            WindowRequests::OpenWindow("LoadingWindow");
            break;
        case GameState::Main:
            WindowRequests::OpenWindow("MainWindow");
            WindowRequests::OpenWindow("TopDataWindow");
            // From here on Launch::Update runs the managers behind its state check, which until
            // now were held back.
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::Battle:
            WindowRequests::OpenWindow("BattleWindow");
            break;
        case GameState::GameOver:
            WindowRequests::OpenWindow("GameOverWindow");
            break;
        default:
            Log::Error("Undefined:" + std::to_string(static_cast<int32_t>(state)));
            break;
    }
}

}  // namespace pawtel
