/*
 * Fills room kind records and finds them by floor name, a second key beside the table's Index.
 */
#include "refdata/ref_room_kind.hpp"

namespace pawtel {

void RefRoomKind::LoadByLine(const TableRow& row, int rowLine) {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    FloorName = GetString("FloorName");
    Art = GetString("Art");
    DogUIPos = static_cast<float>(GetDouble("DogUIPos"));
    SeatAnim = GetString("SeatAnim");
    PlayAtFacility = GetString("PlayAtFacility");
    PlayAnim = GetString("PlayAnim");
}

const RefRoomKind* RefRoomKind::FindByFloorName(std::string_view floorName) {
    // Walks the records in file order, so the first of two kinds with the same name wins. The
    // comparison is exact, including letter case.
    for (const auto& [index, kind] : cacheMap) {
        if (kind->FloorName == floorName) {
            // The table keeps ownership.
            return kind.get();
        }
    }
    Log::ErrorF("error {} FloorName:{}", TYPE_NAME, floorName);
    return nullptr;
}

}  // namespace pawtel
