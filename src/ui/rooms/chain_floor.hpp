#pragma once

#include <optional>

namespace pawtel {

class MissionInfo;

// A floor named as the build panel names it: its hotel and its place in that hotel, found from
// the number the whole chain counts floors by (hotel 2's fifth floor is the chain's fifteenth).
// The missions that count the chain's highest floor read in these terms, so a goal names the
// floor the way the panel that builds it does.
struct ChainFloor {
    int hotel = 0;
    int floor = 0;
    // The chain's floors before this hotel's first.
    int before = 0;

    // Nothing for a number no floor of the table carries.
    static std::optional<ChainFloor> Of(int chainFloorId);
    // The floor a chain-wide floor mission asks for; nothing for any other mission.
    static std::optional<ChainFloor> GoalOf(const MissionInfo& info);
};

}  // namespace pawtel
