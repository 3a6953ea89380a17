/*
 * Declares the boost record, kept in the static table that RefRecord gives each record class.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/boost", timed income boosts.
class RefBoost : public RefRecord<RefBoost> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefBoost";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    // The prefix reaches the enum behind the member's name; the default is Boost_x2.
    pawtel::BoostType BoostType = pawtel::BoostType{};
    double Multiple = 0.0;
    int Time = 0;
    std::string IconStr;
};

}  // namespace pawtel
