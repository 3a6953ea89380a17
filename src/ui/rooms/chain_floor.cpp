/*
 * Splits a chain-wide floor number into a hotel and a place in it, given directly or taken from a
 * mission's target.
 */
#include "ui/rooms/chain_floor.hpp"

#include <cmath>

#include "progression/mission_info.hpp"
#include "refdata/ref_floor.hpp"

namespace pawtel {

std::optional<ChainFloor> ChainFloor::Of(int chainFloorId) {
    const RefFloor* record = RefFloor::cacheMap.Find(chainFloorId);
    if (record == nullptr) {
        return std::nullopt;
    }
    // Places run from 1 to 10: 15 gives place 5 after 10 floors, and 20 gives place 10, not 0.
    const int position = chainFloorId % 10 == 0 ? 10 : chainFloorId % 10;
    return ChainFloor{record->Factory, position, chainFloorId - position};
}

std::optional<ChainFloor> ChainFloor::GoalOf(const MissionInfo& info) {
    if (info.MissionType() != MissionType::ReachFloorAny) {
        return std::nullopt;
    }
    return Of(static_cast<int>(std::lround(info.TargetValue())));
}

}  // namespace pawtel
