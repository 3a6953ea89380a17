/*
 * Owns the achievements of one world and keeps the summed Profit of the claimed ones.
 * InitAchievement adds saved claims to the total without a message; later claims arrive through
 * AchievementData::Complete, which calls CheckProfit to sum again and announce a difference.
 * Events, skips and saves are passed on to each achievement in the list.
 */
#include "progression/achievement_info.hpp"

#include <cmath>

#include "core/send.hpp"
#include "engine/services/log.hpp"
#include "progression/achievement_data.hpp"
#include "refdata/ref_achievement.hpp"

namespace pawtel {
namespace {

// A claimed Profit that is not a number would make every later total differ from the last one
// and announce a change at every check; it counts for nothing instead.
double CountedProfit(const AchievementData& data) {
    const double profit = data.refAchievement().Profit;
    return std::isfinite(profit) ? profit : 0.0;
}

}  // namespace

AchievementInfo::AchievementInfo(int worldID) : worldID_(worldID) {}

AchievementInfo::~AchievementInfo() = default;

void AchievementInfo::InitAchievement(const RefAchievement* record) {
    // The achievement keeps this object's address for its call to CheckProfit, so an
    // AchievementInfo must stay at one address while its achievements live.
    dataList_.push_back(std::make_unique<AchievementData>(this, record));
    const AchievementData& data = *dataList_.back();
    if (!std::isfinite(record->Profit)) {
        Log::WarningF("AchievementInfo: achievement {} has Profit {}; it counts as 0", record->Index,
                      record->Profit);
    }
    if (data.State() == AchievementState::Complete) {
        totalProfit_ += CountedProfit(data);
    }
}

void AchievementInfo::AddAchievement(AchievementType type, int productID, int value) {
    for (const auto& data : dataList_) {
        data->AddValue(type, productID, value);
    }
}

void AchievementInfo::CheckProfit() {
    double sum = 0.0;
    for (const auto& data : dataList_) {
        if (data->State() == AchievementState::Complete) {
            sum += CountedProfit(*data);
        }
    }
    // Exact comparison works because the list is summed in the order it was loaded, so unchanged
    // claims give the identical double.
    if (sum != totalProfit_) {
        totalProfit_ = sum;
        Send::SendMsg(SendType::AchievementProfitChange);
    }
}

void AchievementInfo::Skip() {
    for (const auto& data : dataList_) {
        data->Skip();
    }
}

void AchievementInfo::SaveData() {
    for (const auto& data : dataList_) {
        data->SaveData();
    }
}

}  // namespace pawtel
