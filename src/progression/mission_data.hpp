#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/save_keys.hpp"

namespace pawtel {

class RefMission;

enum class MissionState : int32_t {
    Idle = 0,      // never assigned
    Doing = 1,     // in a slot
    Complete = 2,  // claimed
};

// A scripted mission of the mission table and how far the player got with it.
class MissionData {
  public:
    static constexpr std::string_view MISSION_STATE = SaveKeys::MISSION_STATE;

    explicit MissionData(const RefMission* record);

    const RefMission& refMission() const { return *refMission_; }
    MissionState GetMissionState() const { return missionState_; }
    // Stores the state at once.
    void SetMissionState(MissionState state);
    // False for a record whose counter no one writes or whose target is never reached: such a
    // mission would hold its slot for the rest of the game, so it is never handed out.
    bool CanEverComplete() const { return canEverComplete_; }

  private:
    const RefMission* refMission_;
    std::string key_;
    MissionState missionState_;
    bool canEverComplete_;
};

}  // namespace pawtel
