#include "refdata/ref_product.hpp"

namespace pawtel {

void RefProduct::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Lv = GetInt("Lv");
    Speed = GetFloat("Speed");
    Gain = GetFloat("Gain");
    Cost = GetFloat("Cost");
}

}  // namespace pawtel
