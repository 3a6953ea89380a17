#pragma once

#include <string>
#include <string_view>

#include "core/save_keys.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class MissionData;

// One of the three mission slots: a scripted mission of the table (its progress is a shared
// counter) or a generated one (its progress is stored per slot). A target of 0 is an empty slot.
class MissionInfo {
  public:
    static constexpr std::string_view MISSION_DATA_ID_KEY = SaveKeys::MISSION_DATA_ID;
    static constexpr std::string_view MISSION_CUR_KEY = SaveKeys::MISSION_CUR;
    static constexpr std::string_view MISSION_TARGET_KEY = SaveKeys::MISSION_TARGET;
    static constexpr std::string_view MISSION_REWARD_KEY = SaveKeys::MISSION_REWARD;
    static constexpr std::string_view MISSION_TYPE_KEY = SaveKeys::MISSION_TYPE;

    explicit MissionInfo(int slot);

    void RefreshData();
    // A generated mission.
    void SetData(pawtel::MissionType type, double target, int reward);
    // A scripted mission.
    void SetData(MissionData* data);
    void AddValue(double value);
    bool CanComplete() const { return TargetValue() > 0.0 && CurValue() >= TargetValue(); }
    // The claim: the reward goes to the wallet and the slot is refilled. False, changing nothing,
    // when the mission cannot be completed.
    bool CompleteMission();

    // The description's format text in English: {0} and {1} as GetDescText fills them. A
    // scripted mission's is its record's text; a generated mission's has GeneratedDescKey.
    std::string_view GetDesc() const;
    // The string-table key of a generated mission's format text; empty for the other kinds.
    static std::string_view GeneratedDescKey(pawtel::MissionType type);
    // The description as the mission window shows it: with a scripted mission of a factory
    // {0} = the factory and {1} = the target, otherwise {0} = the target.
    std::string GetDescText() const { return GetDescText(GetDesc()); }
    // The same with a format text of the player's language.
    std::string GetDescText(std::string_view format) const;

    int MissionIndex() const { return missionIndex_; }
    MissionData* missionData() const { return missionData_; }
    int DataID() const { return dataId_; }
    double CurValue() const { return curValue_; }
    double TargetValue() const { return targetValue_; }
    int Reward() const { return reward_; }
    pawtel::MissionType MissionType() const { return missionType_; }

  private:
    void SetDataID(int id);
    // Made integral; stored only for a slot without scripted mission.
    void SetCurValue(double value);
    void SetTargetValue(double value);
    void SetReward(int value);
    void SetMissionType(pawtel::MissionType type);
    void BindData(MissionData* data);

    int missionIndex_;
    std::string dataIdKey_;
    std::string curKey_;
    std::string targetKey_;
    std::string rewardKey_;
    std::string typeKey_;
    // The shared counter a scripted mission reads its progress from.
    std::string counterKey_;
    MissionData* missionData_ = nullptr;
    int dataId_ = 0;
    double curValue_ = 0.0;
    double targetValue_ = 0.0;
    int reward_ = 0;
    pawtel::MissionType missionType_ = pawtel::MissionType::Null;
};

}  // namespace pawtel
