#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class BoostInfo;
class BoostTimer;

// Timed income boosts: a backpack count per boost record, a wall-clock timer per kind, and the
// total multiplier (the sum of the running kinds' multiples) that every credit is multiplied by.
class BoostMgr : public Singleton<BoostMgr> {
  public:
    static constexpr float MAX_SHOW_FLY_TIME = 60.0f;

    BoostMgr();
    ~BoostMgr();

    void Init();
    void Clear();
    void Update();

    double GetTotalMul() const { return totalMul_ > 0.0 ? totalMul_ : 1.0; }
    void SetTotalMul();
    void AddBoost(int index, bool use, bool showTip);
    void AddTime(BoostType type, int64_t seconds);
    BoostInfo* GetInfo(int index) const;
    BoostTimer* GetTimer(BoostType type) const;
    void QuitGame();
    // (multiple, seconds it still had to run when the game was left), shortest first.
    std::vector<std::pair<double, int64_t>> GetUseTimeDic() const;
    std::string GetBoostMulDes() const;

    const std::vector<std::unique_ptr<BoostInfo>>& InfoList() const { return infoList_; }
    const std::vector<std::unique_ptr<BoostTimer>>& TimerList() const { return timerList_; }
    bool IsShowFly = false;

  private:
    void OnSaveGame() { QuitGame(); }
    void OnHideFlyReward() { IsShowFly = false; }
    void UpdateFly();
    // While play runs the last-left stamps follow the clock, so that a game killed without
    // leaving counts only the boost time it was really gone.
    void FollowLastSeen(int64_t now);

    std::vector<std::unique_ptr<BoostInfo>> infoList_;
    std::vector<std::unique_ptr<BoostTimer>> timerList_;
    double totalMul_ = 0.0;
    float curShowFlyTime_ = 0.0f;
    int64_t lastSeen_ = 0;
    MsgScope msgScope_;
};

}  // namespace pawtel
