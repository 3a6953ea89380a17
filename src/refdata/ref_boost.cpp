/*
 * Fills one boost record from its row; Multiple comes from its own column and is not derived from
 * BoostType.
 */
#include "refdata/ref_boost.hpp"

namespace pawtel {

void RefBoost::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    BoostType = GetEnum<pawtel::BoostType>("BoostType");
    Multiple = GetDouble("Multiple");
    Time = GetInt("Time");
    IconStr = GetString("IconStr");
}

}  // namespace pawtel
