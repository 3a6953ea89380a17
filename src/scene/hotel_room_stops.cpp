/*
 * Numbers the open rooms of the current factory from 0 and looks them up by that number for
 * measuring, opening and showing. Nothing is stored: each call walks the factory's floors again,
 * so an index can mean another room once a floor opens or the factory changes. Count and At share
 * the test in IsOpen, which keeps the indices from 0 to Count() - 1 valid.
 */
#include "scene/hotel_room_stops.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "model/floor_info.hpp"
#include "scene/camera_view_mgr.hpp"
#include "scene/factory_view.hpp"
#include "scene/factory_view_mgr.hpp"
#include "scene/floor_view.hpp"

namespace pawtel {
namespace {

bool IsOpen(const FloorView& view) {
    return view.floorInfo != nullptr && view.floorInfo->Level() > 0 && view.ItemGO != nullptr &&
           view.ItemGO->ActiveInHierarchy() && view.GetCameraPos() != nullptr;
}

}  // namespace

FloorView* HotelRoomStops::At(int index) {
    const FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    if (factory == nullptr || index < 0) {
        return nullptr;
    }
    int seen = 0;
    for (const auto& [id, view] : factory->floorViewDic) {
        // The counter moves only past open rooms: with floors open, locked, open, index 1 gives
        // the third floor.
        if (IsOpen(*view) && seen++ == index) {
            return view;
        }
    }
    return nullptr;
}

int HotelRoomStops::Count() {
    const FactoryView* factory = FactoryViewMgr::Instance().CurrentView();
    if (factory == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(factory->floorViewDic.begin(), factory->floorViewDic.end(),
                                          [](const auto& entry) { return IsOpen(*entry.second); }));
}

std::optional<UiRect> HotelRoomStops::ScreenRect(int index) {
    const FloorView* view = At(index);
    if (view == nullptr) {
        return std::nullopt;
    }
    const std::optional<WorldBounds> area = view->ClickArea();
    if (!area) {
        return std::nullopt;
    }
    const OrthoCamera& camera = CameraViewMgr::Instance().DrawCamera();
    const glm::vec2 a = camera.WorldToScreen(glm::vec3(area->min.x, area->min.y, 0.0f));
    const glm::vec2 b = camera.WorldToScreen(glm::vec3(area->max.x, area->max.y, 0.0f));
    // The two corners may swap order on screen, so the smaller coordinates become the origin and
    // the size is made positive.
    return UiRect{glm::min(a, b), glm::abs(b - a)};
}

bool HotelRoomStops::Open(int index) {
    FloorView* view = At(index);
    return view != nullptr && view->OpenWindow();
}

void HotelRoomStops::Show(int index) {
    if (const FloorView* view = At(index)) {
        // The camera position needs no null check here, because IsOpen already demands one of each
        // room At returns.
        CameraViewMgr::Instance().ShowRoom(view->GetCameraPos()->transform.WorldPosition());
    } else {
        CameraViewMgr::Instance().ShowLockedFloor();
    }
}

}  // namespace pawtel
