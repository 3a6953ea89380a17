/*
 * Fills one upgrade record from a table row, one column per field.
 */
#include "refdata/ref_upgrade.hpp"

namespace pawtel {

void RefUpgrade::LoadByLine(const TableRow& row, int rowLine) {
    // The getters below take a column name but no row, so this call, which receives the row, stays
    // first.
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    UpgradeType = GetEnum<pawtel::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetDouble("利润");
    ProfitType = GetEnum<pawtel::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetDouble("GrindRate");
}

}  // namespace pawtel
