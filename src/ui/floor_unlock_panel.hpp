#pragma once

#include <memory>

#include "core/msg_scope.hpp"
#include "ui/factory_ui.hpp"

namespace pawtel {

class FloorInfo;
class GameObject;
class Text;

// The HUD's own floor-unlock panel ("Root/FloorPanel"): the unlock panel of the current
// factory's next floor to open (the lowest one that can be bought, is under construction or is
// ready to open), with its floor number. It keeps the next floor within reach from the HUD
// whatever the camera shows, and follows the same refreshes the floor views give theirs.
class FloorUnlockPanel {
  public:
    explicit FloorUnlockPanel(GameObject* panel);

    void OnOpen();
    void OnClose();
    // Picks the floor again and refreshes the panel.
    void Refresh();
    // The floor the panel is for: the lowest of the current factory in a panel state, or none.
    static FloorInfo* NextFloor();

    GameObject* go = nullptr;
    Text* txtTitle = nullptr;
    std::unique_ptr<FactoryUI> factoryUI;

  private:
    void OnCountdown();
    void OnLangChange() { Refresh(); }

    MsgScope msgScope_;
};

}  // namespace pawtel
