/*
 * Keeps the mission slots filled and passes progress on to them. InitList loads the scripted
 * missions and then the slots; afterwards MissionValueAdd updates the shared counters, moves the
 * slots of the same type and tells listeners. A claim comes back through MissionComplete, which
 * refills the slot with the next scripted mission or a random generated one. RefreshMissionTip
 * follows each of these paths and reports a change in the number of claimable slots.
 */
#include "progression/mission_mgr.hpp"

#include "core/local_save.hpp"
#include "core/msg_args.hpp"
#include "core/save_keys.hpp"
#include "core/send.hpp"
#include "core/util.hpp"
#include "engine/services/services.hpp"
#include "model/currency_mgr.hpp"
#include "model/factory_mgr.hpp"
#include "model/money_math.hpp"
#include "progression/mission_data.hpp"
#include "progression/mission_info.hpp"
#include "refdata/ref_mission.hpp"

namespace pawtel {

// Defined here because the unique_ptr lists need MissionData and MissionInfo as complete types to
// destroy them.
MissionMgr::MissionMgr() = default;
MissionMgr::~MissionMgr() = default;

void MissionMgr::InitList() {
    missionDataList_.clear();
    curMissionList_.clear();
    playCash_.Load();
    // Must precede InitCurMission: the MissionInfo constructor looks its stored mission id up in
    // this list.
    for (const auto& [id, record] : RefMission::cacheMap) {
        missionDataList_.push_back(std::make_unique<MissionData>(record.get()));
    }
    InitCurMission();
    RefreshMissionTip();
}

void MissionMgr::InitMsg() {
    msgScope_.Listen<SendType::MissionValueAdd, &MissionMgr::MissionValueAdd>(this);
    msgScope_.Register<&MissionMgr::OnSaveGame>(SendType::SaveGame, this);
}

void MissionMgr::ClearMsg() {
    msgScope_.Clear();
}

void MissionMgr::InitCurMission() {
    for (int slot = 0; slot < maxSelectMission; ++slot) {
        auto info = std::make_unique<MissionInfo>(slot);
        if (info->TargetValue() == 0.0) {
            // The slot joins curMissionList_ only after this, so IsTypeHeld compares it with the
            // slots before it and not with itself.
            SetMissionInfo(*info);
        }
        curMissionList_.push_back(std::move(info));
    }
}

void MissionMgr::MissionValueAdd(MissionType type, double value, int32_t factoryId) {
    // Counters first: a scripted slot's AddValue reads its progress back from the counter and
    // would otherwise show the value before this message.
    UpdateCounter(type, value, factoryId);
    const double counted = CountedValue(type, value);
    for (const auto& info : curMissionList_) {
        if (info->MissionType() == type) {
            info->AddValue(counted);
        }
    }
    Send::SendMsg(SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::UpdateCounter(MissionType type, double value, int factoryId) {
    if (type == MissionType::UnlockFactory) {
        const std::string key(SaveKeys::UNLOCK_FACTORY);
        // Each message counts as one unlock, whatever its value.
        LocalSave::SetMoney(key, MoneyMath::Whole(LocalSave::GetMoney(key) + 1.0));
        return;
    }
    if (type != MissionType::ReachFloor && type != MissionType::ReachFloorAny) {
        return;
    }
    const std::string key = SaveKeys::MissionCounterKey(EnumName(type), factoryId);
    // Floor counters hold the highest value so far: with 6 stored, a 4 from a lower floor changes
    // nothing.
    if (value > LocalSave::GetMoney(key)) {
        LocalSave::SetMoney(key, MoneyMath::Whole(value));
    }
}

double MissionMgr::CountedValue(MissionType type, double value) {
    if (type == MissionType::Earn) {
        return playCash_.CountEarn(value);
    }
    if (type == MissionType::Spend) {
        return playCash_.CountSpend(value, CurrencyMgr::Instance().Gold() + value);
    }
    return value;
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (const auto& data : missionDataList_) {
        if (data->refMission().MissionId == missionID) {
            return data.get();
        }
    }
    return nullptr;
}

MissionInfo* MissionMgr::GetSlot(int slot) const {
    for (const auto& info : curMissionList_) {
        if (info->MissionIndex() == slot) {
            return info.get();
        }
    }
    return nullptr;
}

bool MissionMgr::IsTypeHeld(MissionType type) const {
    for (const auto& info : curMissionList_) {
        if (info->MissionType() == type) {
            return true;
        }
    }
    return false;
}

void MissionMgr::SetMissionInfo(MissionInfo& info) {
    for (const auto& data : missionDataList_) {
        // The stored state keeps a mission from being given twice: Doing and Complete are both
        // passed over.
        if (data->GetMissionState() != MissionState::Idle || !data->CanEverComplete()) {
            continue;
        }
        if (!IsTypeHeld(data->refMission().MissionType)) {
            data->SetMissionState(MissionState::Doing);
            info.SetData(data.get());
            return;
        }
        // Only the first open mission is considered. If its type is held by a slot, this slot gets
        // a generated mission instead of a later scripted one, so the table's order is kept.
        break;
    }
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome();
    std::array<MissionType, randomTypeList.size()> types{};
    int count = 0;
    for (const MissionType type : randomTypeList) {
        const bool needsIncome = type == MissionType::Earn || type == MissionType::Spend;
        // Without income an Earn or Spend target would be 0, which means an empty slot, so those
        // types are left out.
        if ((income != 0.0 || !needsIncome) && !IsTypeHeld(type)) {
            types[count++] = type;
        }
    }
    // Happens, for example, when income is 0 and PlayTime is already held. The slot stays empty
    // until MissionComplete or the next InitList tries again.
    if (count == 0) {
        return;
    }
    Random& random = Services::GetRandom();
    // The upper bound is exclusive, so the index stays below count.
    const MissionType type = types[random.RangeInt(0, count)];
    const int k = random.RangeInt(1, 5);
    // For k = 2, PlayTime asks for 6 minutes. Earn and Spend ask for 3 x 10 x 60 = 1800 seconds of
    // income, which is 90000 at 50 per second. A larger k raises target and reward together.
    const double target = type == MissionType::PlayTime ? k + 4.0 : income * (k + 1) * 10.0 * 60.0;
    // 1 to 4 diamonds: with the hotel missions and the wheel, a week of active play then earns
    // about what the permanent diamond purchases cost.
    info.SetData(type, target, k);
}

void MissionMgr::MissionComplete(MissionInfo* info) {
    SetMissionInfo(*info);
    // Slots that found no mission earlier get another try, since the income or the held types may
    // have changed by now.
    for (const auto& other : curMissionList_) {
        if (other.get() != info && other->MissionType() == MissionType::Null) {
            SetMissionInfo(*other);
        }
    }
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    int count = 0;
    for (const auto& info : curMissionList_) {
        count += info->CanComplete() ? 1 : 0;
    }
    // Only a changed count sends the message. If a claimed slot is refilled with a scripted
    // mission whose counter already meets the target, the count stays equal and no MissionTip goes
    // out.
    if (count != completeCount_) {
        completeCount_ = count;
        Send::SendMsg(SendType::MissionTip);
    }
}

}  // namespace pawtel
