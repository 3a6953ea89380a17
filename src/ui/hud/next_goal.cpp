/*
 * Picks the one goal worth showing when the player has nothing to tap, and turns it into a line of
 * text. Find first rules out anything that can be done now, then tries the next room, then the
 * current missions in list order. It stores only pointers and numbers, so comparing two goals is
 * cheap; Text does the formatting later and needs the floor or mission still alive.
 */
#include "ui/hud/next_goal.hpp"

#include <algorithm>

#include "model/factory_info.hpp"
#include "model/factory_mgr.hpp"
#include "model/floor_info.hpp"
#include "model/tool_mgr.hpp"
#include "progression/achievement_mgr.hpp"
#include "progression/mission_info.hpp"
#include "progression/mission_mgr.hpp"
#include "progression/upgrade_mgr.hpp"
#include "ui/rooms/floor_unlock_panel.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/table_texts.hpp"

namespace pawtel {
namespace {

bool AnyOpenRoomPaid() {
    const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr) {
        return false;
    }
    const auto& floors = factory->Floors();
    // A level of 1 or more marks a room as open. Locked rooms are passed over here because
    // NextRoomCallsForATap judges the next one.
    return std::any_of(floors.begin(), floors.end(),
                       [](const auto& floor) { return floor->Level() >= 1 && floor->CanUpgrade(); });
}

bool NextRoomCallsForATap(const FloorInfo* next) {
    // A room whose countdown has ended waits for a tap whatever the cash is; one in the CanUnlock
    // state counts only if its CanUnlock() check passes too.
    return next != nullptr && (next->State == FloorState::CompleteCutDown ||
                               (next->State == FloorState::CanUnlock && next->CanUnlock()));
}

}  // namespace

bool NextGoal::SomethingToDo() {
    return AnyOpenRoomPaid() || NextRoomCallsForATap(FloorUnlockPanel::NextFloor()) ||
           UpgradeMgr::Instance().GetCanUpgradeCount() > 0 || MissionMgr::Instance().CompleteCount() > 0 ||
           AchievementMgr::Instance().GetCanCompleteCount() > 0;
}

NextGoal NextGoal::Find() {
    if (SomethingToDo()) {
        return {};
    }
    // SomethingToDo has already returned false, so a room in the CanUnlock state here is one whose
    // CanUnlock() check failed. A room in another state, such as one still counting down, falls
    // through to the missions.
    if (const FloorInfo* next = FloorUnlockPanel::NextFloor();
        next != nullptr && next->State == FloorState::CanUnlock) {
        return {.floor = next, .price = next->GetUnlockCost()};
    }
    for (const auto& mission : MissionMgr::Instance().CurMissionList()) {
        if (mission->MissionType() != MissionType::Null && !mission->CanComplete()) {
            // The target goes into price so that two missions of the same kind with different
            // targets compare as different goals.
            return {.mission = mission.get(),
                    .price = mission->TargetValue(),
                    .missionType = static_cast<int>(mission->MissionType())};
        }
    }
    return {};
}

std::string NextGoal::Text() const {
    Localization& texts = Localization::Instance();
    // The floor is tested first, matching the order in Find, which fills in one of the two at
    // most.
    if (floor != nullptr) {
        return texts.Format("guide.next_floor",
                            {std::to_string(floor->GetFloorID()), std::to_string(floor->GetFactoryID()),
                             ToolMgr::ACNum(price, false, 3)});
    }
    if (mission != nullptr) {
        return texts.Format("guide.next_mission", {TableTexts::MissionDesc(*mission)});
    }
    return {};
}

}  // namespace pawtel
