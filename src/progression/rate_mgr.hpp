#pragma once

#include <cstdint>
#include <map>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "engine/services/rating_prompt.hpp"

namespace pawtel {

// Asks the player once whether to rate the game: when the first floor reaches level 15 before
// the second floor is bought. The platform's rating prompt shows the question (on the desktop it
// is the in-game dialog); the answer is kept, and after "rate now" or "never" the game does not
// ask again.
//   state   | ShowRate [1, 15]               | Answer(a)
//   idle    | asks, unless answered for good | refused
//   asking  | ignored                        | stores a -> idle
class RateMgr : public Singleton<RateMgr> {
  public:
    void Init();
    void ClearMsg() { msgScope_.Clear(); }

    void OnShowRate(int32_t floorID, int32_t lv) { ShowRateWindow(floorID, lv); }
    // Asks when the floor and level are those of floorLvDic; otherwise nothing.
    void ShowRateWindow(int floorID, int lv);
    // The platform's rating request.
    void ShowRate();
    bool IsAsking() const { return asking_; }
    // The player's button; false when no question is open or the answer is None.
    bool Answer(RateAnswer answer);
    RateAnswer StoredAnswer() const { return answer_; }

  private:
    const std::map<int, int> floorLvDic_{{1, 15}};
    RateAnswer answer_ = RateAnswer::None;
    bool asking_ = false;
    MsgScope msgScope_;
};

}  // namespace pawtel
