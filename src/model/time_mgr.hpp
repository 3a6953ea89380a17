#pragma once

#include <cstdint>

#include "core/singleton.hpp"

namespace pawtel {

// Wall-clock time stamps for everything that runs while the game is closed, and the minutes of
// play counted while income is running.
class TimeMgr : public Singleton<TimeMgr> {
  public:
    static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";

    // Whole seconds since the epoch (UTC), rounded to the nearest, an exact half to even.
    // Every caller asks for seconds.
    int64_t GetTimeStamp(bool seconds) const;
    void Init();
    // Every frame, whatever the play state. totalIncomePerSecond: that of every factory; minutes
    // count only while it is not 0.
    void Update(double totalIncomePerSecond);
    void Clear() {}

    int CountMinute() const { return countMinute_; }

  private:
    int countMinute_ = 0;
    float countTime = 0.0f;
};

}  // namespace pawtel
