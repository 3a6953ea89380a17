/*
 * Fills a RefTipGift from one row, columns and fields sharing their names.
 */
#include "refdata/ref_tip_gift.hpp"

namespace pawtel {

void RefTipGift::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    TipGiftType = GetEnum<pawtel::TipGiftType>("TipGiftType");
    Desc = GetString("Desc");
}

}  // namespace pawtel
