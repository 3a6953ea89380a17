#pragma once

#include <string>

namespace pawtel {

class FloorInfo;
class MissionInfo;

// What the player works towards while nothing calls for a tap: the next room of the hotel on
// show while the cash cannot pay it yet, or else the first mission still to finish. Found
// without building any text, so that it can be looked for whenever the money moves and its line
// written only when it changes.
struct NextGoal {
    const FloorInfo* floor = nullptr;
    const MissionInfo* mission = nullptr;
    // What tells two goals apart: the room's price, or the mission's kind and target.
    double price = 0.0;
    int missionType = 0;

    // No goal while something can be done now: a room the cash pays, a room built and waiting to
    // open, research the money pays, or a mission or achievement to claim.
    static NextGoal Find();
    static bool SomethingToDo();

    bool IsNone() const { return floor == nullptr && mission == nullptr; }
    bool operator==(const NextGoal&) const = default;
    // The line the player reads, in the player's language.
    std::string Text() const;
};

}  // namespace pawtel
