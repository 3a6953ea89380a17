#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/floor", floors: one row per floor of every factory.
class RefFloor : public RefRecord<RefFloor> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefFloor";
    static constexpr std::string_view FIRST_KEY = "FloorID";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int FloorID = 0;
    std::string FloorName;
    int Factory = 0;
    int GrindRate = 0;
    // Decades of the room's scale: its gains are 10^Tier, its prices 10^(Tier + 1) and its opening
    // 10^(Tier + 2) times their level factors.
    double Tier = 0.0;
    // Whole minutes: the cell is read as an integer, so 1.5 reads as 0.
    double UnlockTime = 0.0;
    pawtel::FactoryType FactoryType = pawtel::FactoryType{};
    int ProductID = 0;
    pawtel::ProductType ProductType = pawtel::ProductType{};
    int TipModel = 0;
};

}  // namespace pawtel
