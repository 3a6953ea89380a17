#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/base_window.hpp"

namespace pawtel {

class Animator;
class Button;
class FloorInfo;
class GameObject;

// Celebrates a floor that has just opened with that room's model; its OK button may show an
// interstitial advertisement (never for a factory's first floor).
class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "NewFloorWindow";

    void InitCtrl() override;
    std::string_view MissingData() const override { return floorInfo == nullptr ? "its room" : ""; }
    void InitMsg() override;
    void ClearMsg() override;
    void OnOpen() override;

    // The floor that has just opened.
    void Prepare(FloorInfo& floor);
    void OnOKClick();
    // The card has no close button: Escape is its OK, between-screens advertisement included.
    bool OnEscape() override {
        OnOKClick();
        return true;
    }

    GameObject* animalModelParent = nullptr;
    Button* btnOK = nullptr;
    Animator* anim = nullptr;
    std::vector<GameObject*> roomList;
    FloorInfo* floorInfo = nullptr;
    int32_t FloorID = 0;
};

}  // namespace pawtel
