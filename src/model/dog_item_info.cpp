#include "model/dog_item_info.hpp"

#include <algorithm>
#include <cmath>

#include "core/local_save.hpp"
#include "core/save_keys.hpp"
#include "engine/services/log.hpp"
#include "engine/services/services.hpp"
#include "model/factory_info.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"

namespace pawtel {

DogItemInfo::DogItemInfo(int index) : index_(index) {}

DogState DogItemInfo::ReadStoredState() const {
    const std::string name = LocalSave::GetString(saveKey_, SaveKeys::DOG_STATE_DEFAULT);
    const auto state = EnumFromName<DogState>(name);
    if (!state) {
        Log::ErrorF("{} holds \"{}\", not a DogState; read as None", saveKey_, name);
        return DogState::None;
    }
    return *state;
}

void DogItemInfo::SetData(FloorInfo* floor) {
    floorInfo_ = floor;
    saveKey_ = SaveKeys::DogStateKey(floor->GetFactoryID(), floor->FloorID(), index_);
    const DogState stored = ReadStoredState();
    PathDis = 0.0f;
    ToPointProgress = 0.0f;
    State = stored == DogState::None ? DogState::ToPointInPath : DogState::InPoint;
    PathTargetDis = floor->GetPathTarget() + Services::GetRandom().RangeFloat(-0.5f, 0.5f);
    if (State != DogState::InPoint) {
        return;
    }
    State = DogState::None;
    isStartInPoint_ = true;
    const float delay = Services::GetRandom().RangeFloat(0.0f, MAX_RESTORE_DELAY);
    ToolMgr::DelayCallBack(
        [this, token = std::weak_ptr<char>(lifeToken_)] {
            if (!token.expired()) {
                SwitchState(DogState::InPoint);
            }
        },
        delay);
}

void DogItemInfo::m_Update(float speedMul) {
    switch (State) {
        case DogState::ToPointInPath:
            ToPointInPath();
            break;
        case DogState::ToPoint:
            ToPoint();
            break;
        case DogState::InPoint:
            InPoint(speedMul);
            break;
        case DogState::None:
            break;
    }
}

void DogItemInfo::UpdateEach(std::vector<DogItemInfo>& dogs, float speedMul) {
    for (DogItemInfo& dog : dogs) {
        dog.m_Update(speedMul);
    }
}

void DogItemInfo::SwitchState(DogState state) {
    if (state == State) {
        return;
    }
    State = state;
    if (floorInfo_ != nullptr) {
        LocalSave::SetString(saveKey_, EnumName(state));
    }
}

void DogItemInfo::ToPointInPath() {
    pathSpeed_ = std::clamp((PathTargetDis - PathDis) / 5.0f, MIN_PATH_SPEED, MAX_PATH_SPEED);
    PathDis += pathSpeed_ * Time::DeltaTime();
    if (PathDis >= PathTargetDis) {
        SwitchState(DogState::ToPoint);
    }
}

void DogItemInfo::ToPoint() {
    ToPointProgress += Time::DeltaTime() * pointSpeed_;
    if (ToPointProgress >= 1.0f) {
        SwitchState(DogState::InPoint);
    }
}

void DogItemInfo::InPoint(float speedMul) {
    Progress += Time::DeltaTime() * speedMul;
    MaxProgress = floorInfo_->ProductTime();
    // The floor keeps ProductTime above 0, so a cycle never pays on every frame. The part of the
    // frame past the cycle's end counts towards the next cycle, so that on average a dog pays
    // once per cycle exactly, as the floor's income says; whole cycles beyond it (a long hitch)
    // are dropped rather than paid all at once.
    if (Progress >= MaxProgress) {
        // Below two cycles (nearly always) the difference is exact, so it is the remainder itself.
        Progress = Progress < 2.0f * MaxProgress ? Progress - MaxProgress : std::fmod(Progress, MaxProgress);
        gain_ = floorInfo_->AddCoin();
    }
}

void DogItemInfo::ClearData() {
    PathDis = 0.0f;
    ToPointProgress = 0.0f;
    Progress = 0.0f;
    // Stored even when the dog already is None: a dog waiting to pop back in place is None in
    // memory but still InPoint in the store.
    State = DogState::None;
    if (floorInfo_ != nullptr) {
        LocalSave::SetString(saveKey_, EnumName(State));
    }
}

}  // namespace pawtel
