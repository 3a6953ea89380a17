/*
 * Holds the state of one mission slot and mirrors it to the save under keys made from the slot
 * number. While a MissionData is bound, target, reward and type come from its record and progress
 * from the shared counter; without one, all four come from the slot's own stored values. The two
 * SetData overloads fill the slot, AddValue moves its progress, and CompleteMission pays the
 * reward, empties the slot and asks MissionMgr for the next mission.
 */
#include "progression/mission_info.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "model/currency_mgr.hpp"
#include "model/money_math.hpp"
#include "model/tool_mgr.hpp"
#include "progression/mission_data.hpp"
#include "progression/mission_mgr.hpp"
#include "refdata/ref_mission.hpp"

namespace pawtel {
namespace {

// "{n}" becomes args[n]. A placeholder past the arguments is a table fault: it is left empty
// and logged, instead of showing the raw braces to the player.
std::string FormatDesc(std::string_view format, std::span<const std::string> args) {
    std::string text;
    bool reported = false;
    for (size_t i = 0; i < format.size(); ++i) {
        const size_t close = format[i] == '{' ? format.find('}', i) : std::string_view::npos;
        size_t index = 0;
        // Requires at least one character between the braces, so "{}" is kept as text.
        bool isPlaceholder = close != std::string_view::npos && close > i + 1;
        for (size_t d = i + 1; isPlaceholder && d < close; ++d) {
            // At most three digits are accepted, which keeps index small. A character that is no
            // digit spoils index too, but isPlaceholder is then false and index is not read.
            isPlaceholder = format[d] >= '0' && format[d] <= '9' && d < i + 4;
            index = index * 10 + static_cast<size_t>(format[d] - '0');
        }
        if (!isPlaceholder) {
            text += format[i];
            continue;
        }
        if (index < args.size()) {
            text += args[index];
        } else if (!reported) {
            reported = true;
            Log::ErrorF("mission description has more placeholders than arguments: {}", format);
        }
        // The loop's ++i then steps past the closing brace. Inserted arguments are not scanned, so
        // braces in them stay.
        i = close;
    }
    return text;
}

}  // namespace

MissionInfo::MissionInfo(int slot)
    : missionIndex_(slot),
      dataIdKey_(SaveKeys::MissionDataIDKey(slot)),
      curKey_(SaveKeys::MissionCurKey(slot)),
      targetKey_(SaveKeys::MissionTargetKey(slot)),
      rewardKey_(SaveKeys::MissionRewardKey(slot)),
      typeKey_(SaveKeys::MissionTypeKey(slot)) {
    dataId_ = LocalSave::GetInt(dataIdKey_, 0);
    // MissionMgr must have built its mission list before any slot is constructed, or a stored id
    // finds nothing. An id without a mission gives nullptr, and the slot then loads its stored
    // values like a generated one.
    BindData(dataId_ != 0 ? MissionMgr::Instance().GetMissionData(dataId_) : nullptr);
    RefreshData();
}

void MissionInfo::BindData(MissionData* data) {
    missionData_ = data;
    // Cleared first, so an unbound slot does not keep the key of its previous mission.
    counterKey_.clear();
    if (data != nullptr) {
        const RefMission& record = data->refMission();
        counterKey_ = SaveKeys::MissionCounterKey(EnumName(record.MissionType), record.FactorId);
    }
}

void MissionInfo::RefreshData() {
    if (missionData_ != nullptr) {
        const RefMission& record = missionData_->refMission();
        // Target and reward are taken from the record at every refresh, so a changed table also
        // reaches a mission already in progress.
        SetTargetValue(record.Condition);
        SetReward(record.RewardValue);
        missionType_ = record.MissionType;
        // The counter is not reset when a mission is handed out, so earlier progress counts: with
        // floor 7 already recorded, a mission for floor 5 can be claimed at once.
        SetCurValue(LocalSave::GetMoney(counterKey_));
        return;
    }
    targetValue_ = MoneyMath::Whole(LocalSave::GetMoney(targetKey_));
    reward_ = LocalSave::GetInt(rewardKey_, 0);
    missionType_ = static_cast<pawtel::MissionType>(LocalSave::GetInt(typeKey_, 0));
    curValue_ = MoneyMath::Whole(LocalSave::GetMoney(curKey_));
}

// Expects no bound MissionData: RefreshData would otherwise replace the values just set with those
// of the record. CompleteMission unbinds before the refill.
void MissionInfo::SetData(pawtel::MissionType type, double target, int reward) {
    SetMissionType(type);
    SetTargetValue(target);
    SetReward(reward);
    SetCurValue(0.0);
    RefreshData();
}

void MissionInfo::SetData(MissionData* data) {
    // data must not be null. Binding comes first, so the SetCurValue(0.0) below leaves the
    // generated progress key alone, and RefreshData then puts the counter's value in place of the
    // 0.
    BindData(data);
    SetDataID(data->refMission().MissionId);
    SetCurValue(0.0);
    RefreshData();
}

void MissionInfo::AddValue(double value) {
    if (missionData_ != nullptr) {
        // The value is ignored here because the counter already contains it; MissionMgr therefore
        // updates the counter before it calls this.
        RefreshData();
        return;
    }
    SetCurValue(curValue_ + value);
}

bool MissionInfo::CompleteMission() {
    if (!CanComplete()) {
        return false;
    }
    // With the target at 0, CanComplete is false from here on, so a second call pays nothing. The
    // Null type frees this mission's kind for the refill, which does not hand out a kind that a
    // slot still holds.
    SetTargetValue(0.0);
    SetMissionType(pawtel::MissionType::Null);
    if (missionData_ != nullptr) {
        missionData_->SetMissionState(MissionState::Complete);
        BindData(nullptr);
        SetDataID(0);
    }
    // The reward and the emptied slot change the same in-memory store, so they reach the disk in
    // one commit: a kill can lose the claim, never pay it twice.
    CurrencyMgr::Instance().AddDiamond(std::max(reward_, 0));
    SetReward(0);
    // The refill writes a new reward, so it has to come after the payment and SetReward(0). When
    // MissionComplete is posted, the slot already has its next mission or has stayed empty.
    MissionMgr::Instance().MissionComplete(this);
    Send::Post<SendType::MissionComplete>(missionIndex_);
    return true;
}

std::string_view MissionInfo::GetDesc() const {
    if (missionData_ != nullptr) {
        return missionData_->refMission().Desc;
    }
    switch (missionType_) {
        case pawtel::MissionType::PlayTime:
            return "Play for {0} min";
        case pawtel::MissionType::Earn:
            return "Earn {0} cash";
        case pawtel::MissionType::Spend:
            return "Spend {0} cash";
        default:
            return "";
    }
}

std::string_view MissionInfo::GeneratedDescKey(pawtel::MissionType type) {
    switch (type) {
        case pawtel::MissionType::PlayTime:
            return "mission.play_time";
        case pawtel::MissionType::Earn:
            return "mission.earn";
        case pawtel::MissionType::Spend:
            return "mission.spend";
        default:
            return "";
    }
}

std::string MissionInfo::GetDescText(std::string_view format) const {
    const std::string target = ToolMgr::ACNum(targetValue_, false, 3);
    if (missionData_ != nullptr && missionData_->refMission().FactorId != 0) {
        // For factory 3, "{0}" becomes "3" and "{1}" the target. Without a factory, "{0}" is the
        // target and a "{1}" has no argument.
        const std::array<std::string, 2> args{std::to_string(missionData_->refMission().FactorId), target};
        return FormatDesc(format, args);
    }
    const std::array<std::string, 1> args{target};
    return FormatDesc(format, args);
}

void MissionInfo::SetDataID(int id) {
    dataId_ = id;
    LocalSave::SetInt(dataIdKey_, id);
}

void MissionInfo::SetCurValue(double value) {
    curValue_ = MoneyMath::Whole(value);
    if (missionData_ == nullptr) {
        LocalSave::SetMoney(curKey_, curValue_);
    }
}

void MissionInfo::SetTargetValue(double value) {
    targetValue_ = MoneyMath::Whole(value);
    LocalSave::SetMoney(targetKey_, targetValue_);
}

void MissionInfo::SetReward(int value) {
    reward_ = value;
    LocalSave::SetInt(rewardKey_, value);
}

void MissionInfo::SetMissionType(pawtel::MissionType type) {
    missionType_ = type;
    // Saved as the enum's number and cast back in RefreshData, so renumbering MissionType would
    // change the meaning of existing saves.
    LocalSave::SetInt(typeKey_, static_cast<int>(type));
}

}  // namespace pawtel
