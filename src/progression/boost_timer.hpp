#pragma once

#include <cstdint>
#include <string>

#include "refdata/ref_enums.hpp"

namespace pawtel {

// The running time of one boost kind, on the wall clock: TotalTime is the stamp at which it
// ends, so a boost runs on while the game is closed.
class BoostTimer {
  public:
    static constexpr const char* TOTAL_TIME_KEY = "BoostTotalTime_";
    static constexpr const char* LAST_TIME_KEY = "BoostLastTime_";

    explicit BoostTimer(BoostType type);

    // Every frame, with the frame's clock stamp: once a second while running it reports the time
    // left and ends at the end stamp.
    void Update(int64_t now);
    void AddTime(int64_t seconds);
    void CountTime();
    // LastTime = now (stored): the moment the game was left or last seen.
    void QuitGame();

    BoostType Type() const { return type_; }
    int64_t TotalTime() const { return totalTime_; }
    int64_t LastTime() const { return lastTime_; }
    int64_t OffestTime() const { return offestTime_; }
    // The seconds from now to the end stamp, never below 0; unlike OffestTime, which is last
    // second's, it already counts time just added.
    int64_t SecondsLeft() const;
    double Multiple() const { return multiple_; }
    bool InUse() const { return inUse_; }
    const std::string& IconStr() const { return iconStr_; }

  private:
    void SetTotalTime(int64_t stamp);
    void SetLastTime(int64_t stamp);
    // A clock moved back keeps the time left as it was, instead of stretching the boost.
    void FollowClockBack(int64_t now);
    // An end of 0 is a boost never bought: under a clock before 1970 it would otherwise lie
    // ahead and count as running.
    bool RunsAt(int64_t now) const;

    static constexpr int64_t NO_END = 0;

    BoostType type_;
    std::string totalKey_;
    std::string lastKey_;
    std::string iconStr_;
    int64_t totalTime_ = 0;
    int64_t lastTime_ = 0;
    int64_t offestTime_ = 0;
    int64_t lastCheck_ = 0;
    double multiple_ = 1.0;
    float curTime_ = 0.0f;
    float refreshTime_ = 1.0f;
    bool inUse_ = false;
};

}  // namespace pawtel
