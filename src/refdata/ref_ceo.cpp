/*
 * Copies one CEO row into typed fields, after the base call has set the row that the getters read.
 */
#include "refdata/ref_ceo.hpp"

namespace pawtel {

void RefCEO::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    Name = GetString("Name");
    // Kept as raw text; nothing is split or checked here.
    Skills = GetString("Skills");
    Probability = GetInt("Probability");
    Cost = GetInt("Cost");
    Icon = GetString("Icon");
    Desc = GetString("Desc");
    BuildingID = GetInt("BuildingID");
    BuildingName = GetString("BuildingName");
}

}  // namespace pawtel
