#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/adcap": how many times a rewarded placement may show in any hour and any day.
class RefAdCap : public RefRecord<RefAdCap> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefAdCap";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    std::string Placement;
    int PerHour = 0;
    int PerDay = 0;
};

}  // namespace pawtel
