#pragma once

#include <string>
#include <string_view>

#include "refdata/ref_record.hpp"

namespace pawtel {

// Table "refdata/roomkind": one row per kind of room a floor can be (floor.txt names it in
// FloorName). A new kind is a row here, its art under Atlas/rooms/<Art>_* and its floor prefabs.
class RefRoomKind : public RefRecord<RefRoomKind> {
  public:
    static constexpr std::string_view TYPE_NAME = "RefRoomKind";
    static constexpr std::string_view FIRST_KEY = "Index";

    void LoadByLine(const TableRow& row, int rowLine) override;
    // The kind a floor names; nullptr, after logging, when the table has none of that name.
    static const RefRoomKind* FindByFloorName(std::string_view floorName);

    int Index = 0;
    std::string FloorName;
    // The prefix of the room's sprites (rooms/<Art>_wall, rooms/<Art>_facility_<n>, ...).
    std::string Art;
    // How high over a dog its label floats, in world units.
    float DogUIPos = 0.0f;
    // The animation a seated dog plays; one at a facility whose name contains PlayAtFacility
    // plays PlayAnim instead (an empty PlayAtFacility matches none).
    std::string SeatAnim;
    std::string PlayAtFacility;
    std::string PlayAnim;
};

}  // namespace pawtel
