#pragma once

#include "engine/scene/game_object.hpp"

namespace pawtel {

class Button;
class CEOInfo;
class Image;
class Text;

// One CEO in the CEO window: portrait, level, name, skills at the level held, and the level-up
// button with its diamond price while the CEO is hired and below the top level.
class CEOView {
  public:
    explicit CEOView(GameObject* row);

    void SetData(CEOInfo* info);
    // Greys the level-up button while the diamonds do not pay it; every frame the row shows.
    void RefreshAffordable();
    void OnUpgradeClick();

    GameObject* go;
    CEOInfo* ceoInfo = nullptr;
    Image* imgIcon = nullptr;
    Text* txtLv = nullptr;
    Text* txtTitle = nullptr;
    Text* txtDesc = nullptr;
    Button* btnUpgrade = nullptr;
    Text* txtCost = nullptr;
    GameObject* locked = nullptr;
};

}  // namespace pawtel
