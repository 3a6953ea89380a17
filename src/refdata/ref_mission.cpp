/*
 * Turns one mission row into a RefMission, field by field.
 */
#include "refdata/ref_mission.hpp"

namespace pawtel {

void RefMission::LoadByLine(const TableRow& row, int rowLine) {
    // The getters below take only a column name, so the base has to be handed the row first.
    RefBase::LoadByLine(row, rowLine);
    MissionId = GetInt("MissionId");
    MissionType = GetEnum<pawtel::MissionType>("MissionType");
    MissionMethod = GetEnum<pawtel::MissionMethod>("MissionMethod");
    FactorId = GetInt("FactorId");
    Condition = GetInt("Condition");
    Desc = GetString("Desc");
    RewardType = GetEnum<pawtel::RewardType>("RewardType");
    RewardValue = GetInt("RewardValue");
}

}  // namespace pawtel
