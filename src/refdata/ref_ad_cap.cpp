/*
 * Fills one placement's hourly and daily limits by column name from the current row.
 */
#include "refdata/ref_ad_cap.hpp"

namespace pawtel {

void RefAdCap::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    Placement = GetString("Placement");
    PerHour = GetInt("PerHour");
    PerDay = GetInt("PerDay");
}

}  // namespace pawtel
