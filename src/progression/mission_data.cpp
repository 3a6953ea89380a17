#include "progression/mission_data.hpp"

#include "core/local_save.hpp"
#include "engine/services/log.hpp"
#include "refdata/ref_mission.hpp"

namespace pawtel {
namespace {

// Only the floor model writes counters, and only for these kinds; a ReachFloor counter always
// names its factory, and a floor position is 1 to 10.
bool IsReachable(const RefMission& record) {
    if (record.Condition <= 0) {
        return false;
    }
    switch (record.MissionType) {
        case MissionType::UnlockFactory:
        case MissionType::ReachFloorAny:
            return true;
        case MissionType::ReachFloor:
            return record.FactorId != 0 && record.Condition <= 10;
        default:
            return false;
    }
}

}  // namespace

MissionData::MissionData(const RefMission* record)
    : refMission_(record),
      key_(SaveKeys::MissionStateKey(record->MissionId)),
      missionState_(static_cast<MissionState>(LocalSave::GetInt(key_, 0))),
      canEverComplete_(IsReachable(*record)) {
    if (!canEverComplete_) {
        Log::ErrorF("mission {} can never complete, it is not handed out", record->MissionId);
    }
}

void MissionData::SetMissionState(MissionState state) {
    missionState_ = state;
    LocalSave::SetInt(key_, static_cast<int>(state));
}

}  // namespace pawtel
