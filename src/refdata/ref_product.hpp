#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/product", by floor level: production speed, the gain of a cycle and the price
// factor of the next level.
class RefProduct : public RefRecord<RefProduct> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefProduct";
    static constexpr std::string_view FIRST_KEY = "Lv";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Lv = 0;
    double Speed = 0.0;
    // Gain of one dog cycle at this level, before the room's scale and every multiplier.
    double Gain = 0.0;
    // Price of the step from this level to the next, before the room's scale and cost factor.
    double Cost = 0.0;
};

}  // namespace pawtel
