#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/units", suffixes of large numbers: unit 0 is thousands, 1 millions, and so on.
class RefUnits : public RefRecord<RefUnits> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefUnits";
    static constexpr std::string_view FIRST_KEY = "UnitsID";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int UnitsID = 0;
    std::string Part;
};

}  // namespace pawtel
