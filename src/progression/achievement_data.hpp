#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class AchievementInfo;
class RefAchievement;

enum class AchievementState : int32_t {
    Doing = 1,
    Skip = 2,
    Complete = 3,
};

// One achievement of a world: its progress and whether it was claimed or abandoned.
//   state    | AddValue             | Complete                  | Skip (a later world began)
//   Doing    | counts up to the     | when CurValue >= the      | -> Skip
//            | condition, then stops| condition: -> Complete    |
//   Skip     | ignored              | ignored                   | -
//   Complete | ignored              | ignored                   | -
// The state is stored at every change. The progress is marked changed in the store at every
// step, so that it goes out with the store's next regular commit, and rewritten on SaveGame.
class AchievementData {
  public:
    static constexpr std::string_view ACHIEVEMENT_CUR_VALUE_KEY = SaveKeys::ACHIEVEMENT_CUR_VALUE;
    static constexpr std::string_view ACHIEVEMENT_STATE_KEY = SaveKeys::ACHIEVEMENT_STATE;

    AchievementData(AchievementInfo* info, const RefAchievement* record);

    AchievementInfo* achInfo() const { return achInfo_; }
    const RefAchievement& refAchievement() const { return *refAchievement_; }
    int Index() const;
    int CurValue() const { return curValue_; }
    void SetCurValue(int value);
    AchievementState State() const { return state_; }

    // Difficulty x Condition truncated, never below 1 (a condition of 0 would be met before any
    // progress and divide the progress bar by zero).
    int GetCondition() const { return condition_; }
    void AddValue(AchievementType type, int productID, int value);
    bool CanComplete() const;
    float GetProgress() const;
    // Claims it; false, changing nothing, when it cannot be completed.
    bool Complete();
    void Skip();
    void SaveData();
    // Desc, or its translation, with {0} = the condition.
    std::string GetDesc() const;
    std::string GetDesc(std::string_view format) const;

  private:
    static int ComputeCondition(const RefAchievement& record);
    void SetState(AchievementState state);

    AchievementInfo* achInfo_;
    const RefAchievement* refAchievement_;
    std::string curValueKey_;
    std::string stateKey_;
    int condition_;
    int curValue_ = 0;
    AchievementState state_ = AchievementState::Doing;
};

}  // namespace pawtel
