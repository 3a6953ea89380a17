/*
 * Fills one achievement record from its row, after the base call has set the row that the getters
 * read.
 */
#include "refdata/ref_achievement.hpp"

namespace pawtel {

void RefAchievement::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    AchievementType = GetEnum<pawtel::AchievementType>("AchievementType");
    Desc = GetString("Desc");
    ProductID = GetInt("ProductID");
    Condition = GetInt("Condition");
    // The lookup uses this header text, so renaming the member leaves it unchanged.
    Profit = GetDouble("利润");
    Difficulty = GetDouble("Difficulty");
}

}  // namespace pawtel
