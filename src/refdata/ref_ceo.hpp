/*
 * Declares the CEO record, filled by LoadByLine.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/ceo", CEOs that can be hired.
class RefCEO : public RefRecord<RefCEO> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefCEO";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    std::string Name;
    std::string Skills;
    int Probability = 0;
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    // The building's number and name come from separate columns, and loading does not check that
    // they belong together.
    int BuildingID = 0;
    std::string BuildingName;
};

}  // namespace pawtel
