#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/scene_singleton.hpp"

namespace pawtel {

class SpinInfo;

// The spin wheel's segments and draws. One spin per rewarded advertisement, and one free spin
// every FREE_SPIN_EVERY seconds (the first at once):
//
//   state      | RequestSpin           | reward (SuccessAD)          | failure (FailedAD)
//   -----------|-----------------------|-----------------------------|-------------------
//   Idle       | -> WaitingAd          | ignored (logged)            | ignored
//   WaitingAd  | refused               | draw, credit -> Turning     | -> Idle
//   Turning    | refused               | ignored (logged)            | ignored
//
// The reward is credited when the advertisement's reward arrives, before the wheel turns, so a
// quit or kill during the 3 s turn cannot lose it; the turn is only shown.
class SpinMgr : public SceneSingleton<SpinMgr> {
  public:
    static constexpr std::string_view TYPE_NAME = "SpinMgr";
    static constexpr float SPIN_TIME = 3.0f;
    static constexpr float FULL_TURNS_DEGREES = 1080.0f;
    static constexpr int64_t FREE_SPIN_EVERY = 4 * 3600;

    SpinMgr();
    ~SpinMgr() override;

    void Init();
    // Counts the wheel's turn down by the frame's time; a step of the frame order, not of the
    // scene, so it runs where the frame order puts it.
    void AdvanceTurn();

    // The Index of a segment drawn by weight; 0 when no segment has weight.
    int GetSpinIndex() const;
    SpinInfo* GetSpinInfo(int index) const;
    // A table with weight, and no spin waiting or turning.
    bool CanSpin() const;
    // Called just before the rewarded advertisement is asked for; false when CanSpin is false.
    // Returns through ticket the request the advertisement's callbacks must name.
    bool RequestSpin(uint32_t& ticket);
    // The advertisement's reward: draws, credits and starts the turn, once per request.
    void SuccessAD(uint32_t ticket);
    // The advertisement did not show (or was never asked for): the wheel is free again.
    void FailedAD(uint32_t ticket);

    // Seconds from NOW until the next free spin; 0 when one is waiting.
    int64_t FreeSpinIn(int64_t now) const;
    // Draws, credits and turns at once, as a watched advertisement does; false when no free spin
    // waits or the wheel is busy.
    bool TakeFreeSpin(int64_t now);

    // The wheel's rotation for the segment in position i of n: -360 / n x i degrees.
    static float SegmentAngle(int position, int count);
    // The drawn segment's angle on the wheel: the last position of that Index (0 when none).
    float GetIndexAngle(int index) const;

    bool IsTurning() const { return turnLeft_ > 0.0f; }
    bool IsWaitingAd() const { return waitingAd_; }
    float TurnSecondsLeft() const { return turnLeft_; }
    // The segment of the last spin, 0 before the first.
    int LastIndex() const { return lastIndex_; }
    // How many spins have paid since start-up, so a view can tell a spin it has not shown yet.
    uint32_t PaidSpins() const { return paidSpins_; }
    double LastRewardValue() const { return lastRewardValue_; }
    int64_t totalProbability() const { return totalProbability_; }
    const std::vector<std::unique_ptr<SpinInfo>>& infoList() const { return infoList_; }

  private:
    std::vector<std::unique_ptr<SpinInfo>> infoList_;
    int64_t totalProbability_ = 0;
    bool waitingAd_ = false;
    uint32_t ticket_ = 0;
    float turnLeft_ = 0.0f;
    int lastIndex_ = 0;
    double lastRewardValue_ = 0.0;
    uint32_t paidSpins_ = 0;
};

}  // namespace pawtel
