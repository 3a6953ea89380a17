#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/msg_scope.hpp"
#include "core/singleton.hpp"
#include "progression/play_cash.hpp"
#include "refdata/ref_enums.hpp"

namespace pawtel {

class MissionData;
class MissionInfo;

// The three mission slots, the scripted missions of the table and the shared progress counters.
// Progress arrives as MissionValueAdd; a slot whose progress reaches its target can be claimed
// for diamonds and is refilled at once.
class MissionMgr : public Singleton<MissionMgr> {
  public:
    static constexpr int maxSelectMission = 3;
    static constexpr std::array<MissionType, 3> randomTypeList{MissionType::PlayTime, MissionType::Earn,
                                                               MissionType::Spend};

    MissionMgr();
    ~MissionMgr();

    void InitList();
    void InitMsg();
    void ClearMsg();
    void Clear() {}

    // Earn and Spend count what PlayCash lets them.
    void MissionValueAdd(MissionType type, double value, int32_t factoryId);
    // A dog's payout at its own rate, before any boost multiple.
    void AddPlayEarnings(double baseGain) { playCash_.AddEarned(baseGain); }
    const PlayCash& playCash() const { return playCash_; }
    MissionData* GetMissionData(int missionID) const;
    void SetMissionInfo(MissionInfo& info);
    void MissionComplete(MissionInfo* info);
    void RefreshMissionTip();

    const std::vector<std::unique_ptr<MissionInfo>>& CurMissionList() const { return curMissionList_; }
    // The slot with that number, or nullptr.
    MissionInfo* GetSlot(int slot) const;
    int CompleteCount() const { return completeCount_; }
    const std::vector<std::unique_ptr<MissionData>>& MissionDataList() const { return missionDataList_; }

  private:
    void InitCurMission();
    void UpdateCounter(MissionType type, double value, int factoryId);
    bool IsTypeHeld(MissionType type) const;
    double CountedValue(MissionType type, double value);
    void OnSaveGame() const { playCash_.Save(); }

    std::vector<std::unique_ptr<MissionInfo>> curMissionList_;
    std::vector<std::unique_ptr<MissionData>> missionDataList_;
    int completeCount_ = 0;
    PlayCash playCash_;
    MsgScope msgScope_;
};

}  // namespace pawtel
