#pragma once

#include <cstdint>
#include <string_view>

#include "core/singleton.hpp"

namespace pawtel {

enum class GameState : int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
inline constexpr int GAME_STATE_COUNT = 5;

std::string_view GameStateName(GameState state);

// Which screen the game is on; a switch closes the windows of every group and opens the new
// state's windows.
class GameStateMgr : public Singleton<GameStateMgr> {
  public:
    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};

}  // namespace pawtel
