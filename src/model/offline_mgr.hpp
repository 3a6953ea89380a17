#pragma once

#include <cstdint>
#include <string_view>

#include "core/save_keys.hpp"
#include "core/singleton.hpp"

namespace pawtel {

// Measures the time the game was away (left or closed), caps it and announces it; the factories
// turn it into coin at a reduced rate.
class OfflineMgr : public Singleton<OfflineMgr> {
  public:
    static constexpr std::string_view OFFLINE_DATE_KEY = SaveKeys::OFFLINE_DATE;
    static constexpr int MAX_OFF_TIME = 300;
    static constexpr int SHOW_WINDOW_TIME = 60;
    static constexpr double REWARD_MUL = 0.1;

    void Init();
    void InitMsg() {}
    void Clear() {}
    void ClearMsg() {}
    // While play runs: the stamp follows the clock, so that a game killed without leaving is
    // paid only for the time it was really gone.
    void Update();

    // true: the game is being left; false: it is back (settles the time away).
    void OnPause(bool pause);
    int64_t CountOffTime() const;
    double GetOffTimeRewardMul() const;
    // Income over `seconds` away, with the boosts that were running at the leave counted in.
    double CountBoostReward(double income, int64_t seconds) const;

    int64_t OfflineDate() const { return offlineDate_; }
    // The whole time away measured on the last return, before the cap; 0 before any return.
    int64_t LastAwaySeconds() const { return lastAwaySeconds_; }

  private:
    void SetOfflineDate(int64_t stamp);

    int64_t AwaySeconds() const;

    int64_t offlineDate_ = 0;
    int64_t lastAwaySeconds_ = 0;
    bool hasInit_ = false;
};

}  // namespace pawtel
