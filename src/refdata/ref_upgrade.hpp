/*
 * Declares the record that holds one row of the upgrade table; its numbers and enums start at zero
 * until LoadByLine fills them.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/upgrade", upgrades bought with cash or diamonds.
class RefUpgrade : public RefRecord<RefUpgrade> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefUpgrade";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    int WorldID = 0;
    // The type is written with its namespace because the member has the same name and hides it
    // inside the class.
    pawtel::UpgradeType UpgradeType = pawtel::UpgradeType{};
    std::string Name;
    std::string Icon;
    std::string Desc;
    int BaseCost = 0;
    // Column "利润".
    double Profit = 0.0;
    pawtel::ProfitType ProfitType = pawtel::ProfitType{};
    int Max = 0;
    double GrindRate = 0.0;
};

}  // namespace pawtel
