/*
 * Fills a RefMap from one table row, each field from the column of the same name.
 */
#include "refdata/ref_map.hpp"

namespace pawtel {

void RefMap::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    MapName = GetString("MapName");
    ShowZoo = GetBool("ShowZoo");
    FactoryType = GetEnum<pawtel::FactoryType>("FactoryType");
}

}  // namespace pawtel
