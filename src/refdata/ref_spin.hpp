/*
 * Declares the record of one wheel slot, looked up by Index through RefRecord.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/spin", spin wheel slots.
class RefSpin : public RefRecord<RefSpin> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefSpin";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int Index = 0;
    // Empty braces give the enum its zero value, which stands until a row is loaded.
    pawtel::RewardType RewardType = pawtel::RewardType{};
    int Value = 0;
    int Probability = 0;
};

}  // namespace pawtel
