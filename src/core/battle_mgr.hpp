#pragma once

#include <cstdint>

#include "core/singleton.hpp"

namespace pawtel {

// Only Wait and Game are ever taken; the other values are kept for stored data and messages.
enum class BattleState : int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

// Whether play is running: while Wait, the frame loop advances only the clock.
class BattleMgr : public Singleton<BattleMgr> {
  public:
    void Init() {}
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    // Settles the time spent away (once the offline tracker is up), then starts play.
    void StartBattle();

    BattleState state = BattleState::Wait;
};

}  // namespace pawtel
