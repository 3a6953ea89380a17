/*
 * Fills a RefWorld from one row; every field except WorldName shares its column's name.
 */
#include "refdata/ref_world.hpp"

namespace pawtel {

void RefWorld::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    WorldID = GetInt("WorldID");
    WorldName = GetString("MapName");
    StartFactory = GetInt("StartFactory");
    EndFactory = GetInt("EndFactory");
}

}  // namespace pawtel
