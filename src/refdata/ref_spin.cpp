/*
 * Fills a RefSpin from one wheel row; the numbers are stored without range checks.
 */
#include "refdata/ref_spin.hpp"

namespace pawtel {

void RefSpin::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    RewardType = GetEnum<pawtel::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace pawtel
