/*
 * Shows the room model of a newly opened floor and closes on OK. Prepare has to run before the
 * window opens: it stores the floor that MissingData checks and picks the model from the list
 * InitCtrl gathered. OnOKClick lets go of the floor again.
 */
#include "ui/rooms/new_floor_window.hpp"

#include "ads/ad_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "model/floor_info.hpp"
#include "ui/framework/ui_effects.hpp"
#include "ui/framework/ui_find.hpp"
#include "ui/framework/window_mgr.hpp"

namespace pawtel {

void NewFloorWindow::InitCtrl() {
    GameObject& window = *gameObject();
    animalModelParent = FindObject(window, "Root/Model");
    btnOK = FindControl<Button>(window, "Root/btnOK");
    anim = window.GetComponentInChildren<Animator>();
    if (animalModelParent != nullptr) {
        for (const auto& child : animalModelParent->Children()) {
            // Rooms are kept in child order, and Prepare relies on that order to find a floor's
            // model.
            if (child->Name().find("room") != std::string::npos) {
                roomList.push_back(child.get());
            }
        }
    }
}

void NewFloorWindow::InitMsg() {
    OnTap(btnOK, [this] { OnOKClick(); });
}

void NewFloorWindow::ClearMsg() {
    BaseWindow::ClearMsg();
    ClearTap(btnOK);
}

void NewFloorWindow::OnOpen() {
    if (anim != nullptr) {
        anim->SetBool("IsIdle", true);
    }
    UiEffects::PopIn(animalModelParent);
}

void NewFloorWindow::Prepare(FloorInfo& floor) {
    floorInfo = &floor;
    FloorID = floor.GetFloorID();
    for (GameObject* room : roomList) {
        room->SetActive(false);
    }
    // Floor numbers start at 1, so floor 3 uses roomList[2]. A number outside the list leaves
    // every room hidden.
    if (FloorID >= 1 && static_cast<size_t>(FloorID) <= roomList.size()) {
        GameObject* room = roomList[static_cast<size_t>(FloorID - 1)];
        room->SetActive(true);
        // Each factory has its own kinds of room: the model shows this floor's.
        if (Image* image = room->GetComponent<Image>()) {
            image->sprite = "UI/" + std::to_string(floor.FloorID());
        }
    }
}

void NewFloorWindow::OnOKClick() {
    if (floorInfo != nullptr && FloorID > 1 && !floorInfo->IsAdUnlock) {
        AdManager::Instance().ShowInterstitialAD();
    }
    // Cleared after the advertisement test has read it, so a repeated tap shows no second one and
    // the next opening needs a new Prepare.
    floorInfo = nullptr;
    CloseWindow();
}

}  // namespace pawtel
