/*
 * Fills one level's speed, gain and cost from its row, keyed by Lv.
 */
#include "refdata/ref_product.hpp"

namespace pawtel {

void RefProduct::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Lv = GetInt("Lv");
    Speed = GetDouble("Speed");
    Gain = GetDouble("Gain");
    Cost = GetDouble("Cost");
}

}  // namespace pawtel
