#pragma once

#include <cstdint>
#include <functional>

#include "core/msg_scope.hpp"
#include "ui/hud/ceo_panel_proxy.hpp"
#include "ui/hud/time_panel_proxy.hpp"
#include "ui/notices/tip_panel_proxy.hpp"

namespace pawtel {

class BoostInfo;
class Button;
class GameObject;
class Text;

// The top of the HUD: spin, the boost bar (the multiplier and the time until the first running
// boost ends, rewritten when that reaches its next second; opens the boost window), the held-boost button
// (uses one boost the backpack holds, such as the wheel's), the new-floor button, the name of the hotel on
// show, and the left column with the timers, the CEOs and the tips.
class TopPanelProxy {
  public:
    explicit TopPanelProxy(GameObject* panel);

    void OnOpen();
    void OnClose();
    void RefreshNewFloorTip();
    // Written into a fixed buffer, as it is every second while a boost runs.
    void RefreshBoost();
    void RefreshBackpack();
    // "Hotel 2 · Puppy Park": the hotel's number, as rooms and missions count hotels, and its world.
    void RefreshHotelName();
    // The boost the held-boost button uses: the first of the table the backpack holds, or none.
    static BoostInfo* HeldBoost();
    // The seconds until the first running boost ends, or -1 when none runs.
    static int64_t SoonestBoostEnd();
    void ShowBtn(bool isShow);
    void Update(float seconds);

    // The camera's IsClosest (the view is away from the top floors), installed by whoever owns the
    // camera; the scene sits beside the interface, not below it.
    static void SetClosestQuery(std::function<bool()> query) { closestQuery_ = std::move(query); }

    GameObject* go = nullptr;
    Button* btnSpin = nullptr;
    Button* btnMultiple = nullptr;
    Text* txtMultiple = nullptr;
    Button* btnNewFloor = nullptr;
    Button* btnBackpack = nullptr;
    Text* txtBackpack = nullptr;
    Text* txtHotel = nullptr;
    TimePanelProxy timePanelProxy;
    CEOPanelProxy ceoPanelProxy;
    TipPanelProxy tipPanelProxy;

  private:
    void OnRefreshNewFloorTip() { RefreshNewFloorTip(); }
    void OnShowTopPanel() { ShowBtn(true); }
    void OnHideTopPanel() { ShowBtn(false); }
    void OnTotalBoostMulChange() { RefreshBoost(); }
    void OnBoostBackpackChange() { RefreshBackpack(); }
    void OnFactoryChange() { RefreshHotelName(); }

    MsgScope msgScope_;
    // What the boost bar shows: the seconds to the first end (-1 with none running) and the sum.
    int64_t shownBoostSeconds_ = -1;
    double shownBoostMul_ = 0.0;
    static inline std::function<bool()> closestQuery_;
};

}  // namespace pawtel
