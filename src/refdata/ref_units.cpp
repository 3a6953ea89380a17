/*
 * Reads one unit row: its number and its suffix text.
 */
#include "refdata/ref_units.hpp"

namespace pawtel {

void RefUnits::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    UnitsID = GetInt("UnitsID");
    Part = GetString("Part");
}

}  // namespace pawtel
