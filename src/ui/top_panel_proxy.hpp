#pragma once

#include <functional>

#include "core/msg_scope.hpp"
#include "ui/ceo_panel_proxy.hpp"
#include "ui/time_panel_proxy.hpp"
#include "ui/tip_panel_proxy.hpp"

namespace pawtel {

class BoostInfo;
class Button;
class GameObject;
class Text;

// The top of the HUD: spin, the boost multiplier (opens the shop), the held-boost button (uses one
// boost the backpack holds, such as the wheel's), the new-floor button, and the left column with
// the timers, the CEOs and the tips.
class TopPanelProxy {
  public:
    explicit TopPanelProxy(GameObject* panel);

    void OnOpen();
    void OnClose();
    void RefreshNewFloorTip();
    void RefreshBoost();
    void RefreshBackpack();
    // The boost the held-boost button uses: the first of the table the backpack holds, or none.
    static BoostInfo* HeldBoost();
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
    TimePanelProxy timePanelProxy;
    CEOPanelProxy ceoPanelProxy;
    TipPanelProxy tipPanelProxy;

  private:
    void OnRefreshNewFloorTip() { RefreshNewFloorTip(); }
    void OnShowTopPanel() { ShowBtn(true); }
    void OnHideTopPanel() { ShowBtn(false); }
    void OnTotalBoostMulChange() { RefreshBoost(); }
    void OnBoostBackpackChange() { RefreshBackpack(); }

    MsgScope msgScope_;
    static inline std::function<bool()> closestQuery_;
};

}  // namespace pawtel
