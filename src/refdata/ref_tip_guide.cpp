/*
 * Fills one tip-guide record from a table row, one column per field, with Time read as a double
 * and narrowed to float.
 */
#include "refdata/ref_tip_guide.hpp"

namespace pawtel {

void RefTipGuide::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    TipGuideType = GetEnum<pawtel::TipGuideType>("TipGuideType");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    TipGuildShowType = GetEnum<pawtel::TipGuildShowType>("TipGuildShowType");
    Time = static_cast<float>(GetDouble("Time"));
}

}  // namespace pawtel
