/*
 * Declares the mission record, which inherits its table and its lookup by int key from RefRecord.
 */
#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_enums.hpp"
#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/mission", missions.
class RefMission : public RefRecord<RefMission> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefMission";
    static constexpr std::string_view FIRST_KEY = "MissionId";

    void LoadByLine(const TableRow& row, int rowLine) override;

    int MissionId = 0;
    // The enum types are written with pawtel:: because each member takes its type's name and hides
    // it inside the class.
    pawtel::MissionType MissionType = pawtel::MissionType{};
    pawtel::MissionMethod MissionMethod = pawtel::MissionMethod{};
    int FactorId = 0;
    int Condition = 0;
    std::string Desc;
    pawtel::RewardType RewardType = pawtel::RewardType{};
    int RewardValue = 0;
};

}  // namespace pawtel
