/*
 * Declares the achievement record, whose int-keyed table and GetRef lookup come from RefRecord.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/achievement", achievements of each world.
class RefAchievement : public RefRecord<RefAchievement> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefAchievement";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    int WorldID = 0;
    // Needs the pawtel:: prefix because the member hides the enum of the same name inside the
    // class; the default is number 0, Product.
    pawtel::AchievementType AchievementType = pawtel::AchievementType{};
    std::string Desc;
    int ProductID = 0;
    int Condition = 0;
    // Column "利润".
    double Profit = 0.0;
    double Difficulty = 0.0;
};

}  // namespace pawtel
