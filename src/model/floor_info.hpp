#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/dog_item_info.hpp"
#include "model/model_enums.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class FactoryInfo;
class RefFloor;

// One floor of one factory: level, prestige, dogs, what a dog earns per cycle, the cycle length,
// the income per second and the prices of the next level and of opening.
//
// Lock states (derived again at every start by RefreshState, never stored):
//
//   from            | event                                        | to
//   ----------------|----------------------------------------------|----------------
//   Lock            | the floor below opens, states re-derived     | CanUnlock
//   CanUnlock       | TryUnlock, countdown > 0 (price taken)       | WaitCutDown
//   CanUnlock       | TryUnlock, no countdown (price taken)        | Unlock
//   WaitCutDown     | check at progress 1, free floor (pays again) | Unlock
//   WaitCutDown     | check at progress 1 or skip, other floors    | CompleteCutDown
//   WaitCutDown     | skip, free floor                             | Unlock
//   CompleteCutDown | TryUnlock (price taken again)                | Unlock
//
// The unlock price is taken when the countdown starts and again when the floor opens after it, the
// price the floor panel shows both times; a free floor whose countdown is skipped takes no more.
class FloorInfo {
  public:
    static constexpr double BASE_SPEED = 0.55;
    static constexpr double BASE_DATA_MUL = 2.0;
    static constexpr double DISTANCE = 2.0;
    static constexpr int MAX_FLOOR_COUNT = 10;
    static constexpr float REFRESH_TIME = 1.0f;
    static constexpr double NEW_BALANCE_MUL = 3.0;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr int LEVEL_STEP_MUL = 5;
    static constexpr int DOG_STEP_MUL = 3;
    static constexpr int MAX_LEVEL = 25;
    // The countdown start of a floor with no countdown. Any other stamp is a start, one before
    // 1970 included, so a clock set before then still counts a countdown down.
    static constexpr int64_t NO_COUNTDOWN = 0;
    static constexpr int MAX_DOG_COUNT = 8;
    static constexpr float PRODUCT_MOVE_TIME = 3.0f;
    static constexpr double MINUTE_TO_SECOND = 60.0;
    static constexpr int BASE_COST = 10;
    static constexpr int BASE_COST_MUL = 2;

    FloorInfo(FactoryInfo* factory, const RefFloor* record);
    ~FloorInfo();
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    // [SETUP]
    void Init();
    void RefreshProfit();
    void RefreshData();

    // [FRAME]
    void Update(float speedMul);
    void CutDown(float mul, double targetTime, void (FloorInfo::*action)());

    // [MONEY]
    double GetGain() const;
    double GetSpeed();
    // The rate every reward priced in seconds of income is counted from: the speed research is not
    // part of it.
    double GetPerSecondIncome() const;
    // What the dogs really put in the office each second, their speed research included: the
    // figure a player is shown for the room.
    double EarnedPerSecond() const;
    double AddCoin();

    // [LEVELS]
    double GetUpgradeCost() const;
    // The total price of the next `levels` levels; levels past the top cost nothing.
    double GetUpgradeCost(int levels) const;
    // The price of the step from `level` to the next one at today's CEO and prestige factors.
    double CostAtLevel(int level) const;
    bool CanUpgrade() const;
    // The cash pays the next `levels` levels (1 or more) and the top level is that far or farther.
    bool CanUpgrade(int levels) const;
    // How many of the levels left the cash pays, bought one after another from this level.
    int GetAffordableLevels() const;
    int LevelsLeft() const { return MAX_LEVEL - level_; }
    bool TryUpgrade();
    // Buys the next `levels` levels for their total price in one payment, or changes nothing when
    // CanUpgrade(levels) is false or the floor is not open.
    bool TryUpgrade(int levels);
    void UpgradeSuccess();
    bool IsMax() const { return Level() >= MAX_LEVEL; }
    int GetShowStep() const;
    float GetStepProgress() const;

    // [PRESTIGE]
    bool IsPrestigeMax() const { return PrestigeLv() >= GetFloorID(); }
    // An open floor at the top level below its prestige maximum.
    bool CanPrestige() const;
    double GetPrestigeProfit(int lv) const;
    // False, changing nothing, when CanPrestige is false.
    bool PrestigeUpgrade();

    // [DOGS]
    void AddDog();
    DogItemInfo* GetDogInfo(int index);
    int DogCount() const { return static_cast<int>(ProductInfoList.size()); }
    void SetStepLevel();
    float GetPathTarget() const;

    // [UNLOCKING]
    void RefreshState();
    bool IsFreeCost() const;
    double GetUnlockCost() const;
    // The price of opening a floor that is not free: it follows the cost factor of the floor below.
    static double OpeningPrice(const RefFloor& record);
    bool CanUnlock() const;
    double GetUnlockTime() const;
    double GetUnlockTimeProgress() const;
    double GetSkipUnlockTimeCost() const;
    bool CanSkipUnlockTime() const;
    bool TryUnlock(bool skipTime, bool isAdUnlock);
    bool TrySkipUnlockTime(UnLockType how);
    void CheckUnlockTimeProgress();
    // Whole seconds left of the countdown; 0 without one.
    int64_t GetUnlockSecondsLeft() const;

    // [IDENTITY]
    int FloorID() const;
    int GetFactoryID() const;
    int GetProductID() const;
    int GetFloorID() const;
    int GetFloorIndex() const;
    bool IsFreeFloor() const;
    std::string GetSaveKey(std::string_view name) const;
    const RefFloor& Record() const { return *refFloor_; }
    FactoryInfo* Factory() const { return factoryInfo_; }

    int Level() const { return level_; }
    int PrestigeLv() const { return prestigeLv_; }
    int64_t UnlockTime() const { return unlockTime_; }
    int PreStepLevel() const { return preStepLevel_; }
    // The newest facility step already counted, stored so that a restart does not count it again.
    void SetPreStepLevel(int level);
    FloorState State = FloorState::Lock;
    double ProductTime() const { return productTime_; }
    double Gain() const { return gain_; }
    double TotalUnlockTime() const { return totalUnlockTime_; }
    double ConveyorSpeedMul() const { return conveyorSpeedMul_; }
    double CurPrestigeProfit() const { return curPrestigeProfit_; }

    FactoryType FloorFactoryType = FactoryType::Dog;
    bool IsAdUnlock = false;
    int CurLevelStepLevel = 1;
    int CurDogStepLevel = 0;
    int CurStepLevel = 0;
    int PreLevelStepLevel = 1;
    // The dogs side by side, as every frame steps each of them: room for MAX_DOG_COUNT is made
    // up front and never outgrown, so a dog stays where it was made while it lives (its view and
    // its delayed restore hold its address).
    std::vector<DogItemInfo> ProductInfoList;

  private:
    void SetLevel(int level);
    void CountNewStep();
    void SetPrestigeLv(int level);
    void SetUnlockTime(int64_t stamp);
    void PublishOpening();
    void PublishRatePrompt() const;
    bool IsCurrentFactory() const;
    // The floor's own income and those of its factory and of all factories, after any change
    // that moves them.
    void RefreshIncomeSums();
    int64_t Now() const;

    FactoryInfo* factoryInfo_;
    const RefFloor* refFloor_;
    int level_ = 0;
    int prestigeLv_ = 0;
    int64_t unlockTime_ = 0;
    int preStepLevel_ = 0;
    double productTime_ = 0.0;
    double totalUnlockTime_ = 0.0;
    double achieveProfit_ = 1.0;
    double gain_ = 0.0;
    float curTime_ = 0.0f;
    double curPrestigeProfit_ = 1.0;
    double conveyorSpeedMul_ = 1.0;
    double productPriceMul_ = 1.0;
    double efficiencyMul_ = 1.0;
    double revenueMul_ = 1.0;
    int stepMul_;
};

}  // namespace pawtel
