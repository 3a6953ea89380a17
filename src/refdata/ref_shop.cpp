/*
 * Fills a RefShop from one shop row, after the base has taken the row the getters read from.
 */
#include "refdata/ref_shop.hpp"

namespace pawtel {

void RefShop::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    ItemId = GetInt("ItemId");
    UnLockType = GetEnum<pawtel::UnLockType>("UnLockType");
    ItemType = GetEnum<pawtel::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace pawtel
