/*
 * Tracks one achievement in memory and writes its count and state through to two LocalSave
 * integers. The constructor derives the goal from the table record and reads both integers back.
 * AddValue then counts matching events and sends AchievementCanComplete when the goal is met,
 * Complete turns a met goal into a claim and has the owning AchievementInfo sum its profit again,
 * and Skip closes an open one. Complete and Skip act on the Doing state alone, so a claimed or
 * skipped achievement keeps its state.
 */
#include "progression/achievement_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/local_save.hpp"
#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "progression/achievement_info.hpp"
#include "progression/desc_text.hpp"
#include "refdata/ref_achievement.hpp"

namespace pawtel {

AchievementData::AchievementData(AchievementInfo* info, const RefAchievement* record)
    : achInfo_(info),
      refAchievement_(record),
      curValueKey_(SaveKeys::AchievementCurValueKey(record->Index)),
      stateKey_(SaveKeys::AchievementStateKey(record->Index)),
      condition_(ComputeCondition(*record)) {
    curValue_ = LocalSave::GetInt(curValueKey_, 0);
    const int stored = LocalSave::GetInt(stateKey_, SaveKeys::ACHIEVEMENT_STATE_DEFAULT);
    // The range test relies on the states being numbered without gaps from 1 to 3. A stored 0 or 4
    // leaves state_ at its initial Doing, and the stored number is not rewritten here.
    if (stored >= static_cast<int>(AchievementState::Doing) &&
        stored <= static_cast<int>(AchievementState::Complete)) {
        state_ = static_cast<AchievementState>(stored);
    } else {
        Log::ErrorF("AchievementData {}: stored state {} is no state; read as Doing", record->Index, stored);
    }
    DescText::CheckOnePlaceholder("AchievementData", record->Index, record->Desc);
}

int AchievementData::ComputeCondition(const RefAchievement& record) {
    // A count of steps, not money: worked out in float as it always was, so that no goal changes
    // its count (2.3 x 100 is 230 in float, 229.99999999999997 in double).
    const float condition = static_cast<float>(record.Difficulty) * static_cast<float>(record.Condition);
    const float truncated = std::trunc(condition);
    // Negated so that NaN, which fails each ordered comparison, also ends up at 1. A product of
    // 0.5 truncates to 0 and becomes 1 as well.
    if (!(truncated >= 1.0f)) {
        Log::WarningF("AchievementData {}: condition {} x {} truncates to {}; 1 is used", record.Index,
                      record.Condition, record.Difficulty, truncated);
        return 1;
    }
    // The largest float below 2^31, so that the conversion is defined.
    constexpr float LARGEST = 2147483520.0f;
    return truncated >= LARGEST ? static_cast<int>(LARGEST) : static_cast<int>(truncated);
}

int AchievementData::Index() const {
    return refAchievement_->Index;
}

void AchievementData::SetCurValue(int value) {
    curValue_ = value;
    LocalSave::SetInt(curValueKey_, value);
}

void AchievementData::SetState(AchievementState state) {
    state_ = state;
    LocalSave::SetInt(stateKey_, static_cast<int>(state));
}

void AchievementData::AddValue(AchievementType type, int productID, int value) {
    // A record with ProductID 0 takes events of its type for every product.
    if (refAchievement_->AchievementType != type ||
        (refAchievement_->ProductID != productID && refAchievement_->ProductID != 0)) {
        return;
    }
    if (state_ != AchievementState::Doing || curValue_ >= condition_ || value <= 0) {
        return;
    }
    // Added in 64 bits and held at the int maximum, because 2147483000 + 1000 would overflow. The
    // condition is no cap: 95 + 10 towards 100 stores 105, and GetProgress then returns 1.05.
    const int64_t sum = static_cast<int64_t>(curValue_) + value;
    SetCurValue(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    if (curValue_ >= condition_) {
        Send::SendMsg(SendType::AchievementCanComplete);
    }
}

bool AchievementData::CanComplete() const {
    return state_ == AchievementState::Doing && curValue_ >= condition_;
}

float AchievementData::GetProgress() const {
    return static_cast<float>(curValue_) / static_cast<float>(condition_);
}

bool AchievementData::Complete() {
    if (!CanComplete()) {
        return false;
    }
    // The state must change before CheckProfit, which sums Complete achievements only; the other
    // way round this claim would be missing from the total.
    SetState(AchievementState::Complete);
    achInfo_->CheckProfit();
    return true;
}

void AchievementData::Skip() {
    if (state_ == AchievementState::Doing) {
        SetState(AchievementState::Skip);
    }
}

void AchievementData::SaveData() {
    LocalSave::SetInt(curValueKey_, curValue_);
}

std::string AchievementData::GetDesc() const {
    return GetDesc(refAchievement_->Desc);
}

std::string AchievementData::GetDesc(std::string_view format) const {
    return DescText::Fill(format, std::to_string(condition_));
}

}  // namespace pawtel
