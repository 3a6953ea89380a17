/*
 * Fills one floor record by column name, so the order of columns in the table does not matter.
 */
#include "refdata/ref_floor.hpp"

namespace pawtel {

void RefFloor::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    FloorID = GetInt("FloorID");
    FloorName = GetString("FloorName");
    Factory = GetInt("Factory");
    GrindRate = GetInt("GrindRate");
    Tier = GetDouble("Tier");
    UnlockTime = GetInt("UnlockTime");
    // Without pawtel:: the name would mean the member being assigned and not the enum.
    FactoryType = GetEnum<pawtel::FactoryType>("FactoryType");
    ProductID = GetInt("ProductID");
    ProductType = GetEnum<pawtel::ProductType>("ProductType");
    TipModel = GetInt("TipModel");
}

}  // namespace pawtel
