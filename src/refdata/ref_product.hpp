#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/product", production speed by floor level.
class RefProduct : public RefRecord<RefProduct> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefProduct";
    static constexpr std::string_view FIRST_KEY = "Lv";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Lv = 0;
    float Speed = 0.0f;
};

}  // namespace pawtel
