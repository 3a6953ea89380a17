#pragma once

#include <string>

namespace pawtel {

class Button;
class FloorInfo;
class GameObject;
class Image;
class Text;

// The panel over a locked room: the price of opening, or during the construction countdown the
// time left, a bar and the diamond price of finishing at once, with finishing by diamonds or by
// a rewarded advertisement. It shows the floor model and calls its operations; the owner tells it
// when to refresh.
//
//   floor state      | panel
//   -----------------|----------------------------------------------
//   Lock, Unlock     | hidden
//   CanUnlock        | Lock: price ("Free" at 0) and unlock button
//   WaitCutDown      | TimeLock/BuildingPermitPending: time, bar, skips
//   CompleteCutDown  | Lock: price and unlock button (opens the floor)
class FactoryUI {
  public:
    static constexpr std::string_view AD_PLACEMENT = "skip_unlock_time";
    // The template of the panel for floor views: "ui/Prefab/UnlockRoot".
    static constexpr std::string_view TEMPLATE = "UnlockRoot";

    // Finds the controls under the panel object and attaches the four buttons for good.
    explicit FactoryUI(GameObject* panel);
    FactoryUI(const FactoryUI&) = delete;
    FactoryUI& operator=(const FactoryUI&) = delete;

    void SetData(FloorInfo* floor);
    void RefreshUI();
    void RefreshUnlock();
    // Greys the price buttons the wallet cannot pay now; every frame the panel shows.
    void RefreshAffordable();
    void OnUnlockClick() { Unlock(); }
    void OnBuildingUnlockClick() { Unlock(); }
    void OnADClick();
    void OnSkipClick();
    void SuccessAD();

    // "H:MM:SS" of the seconds left (hours not bounded by a day), the fraction dropped.
    static std::string TimeLeftText(float seconds);
    // The diamond price the panel shows: 5 x whole minutes left + 5.
    static double SkipCost(float totalMinutes, float progress);

    FloorInfo* floorInfo = nullptr;
    GameObject* ItemGO = nullptr;
    Image* imgTime = nullptr;
    Text* txtTime = nullptr;
    Text* txtCost = nullptr;
    Text* txtSkipCost = nullptr;
    Text* txtBuildingCost = nullptr;
    Button* btnUnlock = nullptr;
    GameObject* Lock = nullptr;
    GameObject* TimeLock = nullptr;
    GameObject* BuildingPermit = nullptr;
    GameObject* BuildingPermitPending = nullptr;
    Button* btnAD = nullptr;
    Button* btnSkip = nullptr;
    Button* btnBuilding = nullptr;

  private:
    void Unlock();
    bool IsPanelState() const;
    std::string PriceText() const;
};

}  // namespace pawtel
