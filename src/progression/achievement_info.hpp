#pragma once

#include <memory>
#include <vector>

#include "refdata/ref_enums.hpp"

namespace pawtel {

class AchievementData;
class RefAchievement;

// The achievements of one world and the income multiplier their claims add up to.
class AchievementInfo {
  public:
    explicit AchievementInfo(int worldID);
    ~AchievementInfo();

    int worldID() const { return worldID_; }
    const std::vector<std::unique_ptr<AchievementData>>& dataList() const { return dataList_; }
    double TotalProfit() const { return totalProfit_; }

    void InitAchievement(const RefAchievement* record);
    void AddAchievement(AchievementType type, int productID, int value);
    // Sums the Profit of the claimed achievements; publishes AchievementProfitChange when the
    // total moved.
    void CheckProfit();
    void Skip();
    void SaveData();

  private:
    int worldID_;
    std::vector<std::unique_ptr<AchievementData>> dataList_;
    double totalProfit_ = 0.0;
};

}  // namespace pawtel
