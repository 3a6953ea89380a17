#pragma once

#include "engine/scene/game_object.hpp"

namespace pawtel {

class Image;
class SpinInfo;
class Text;

// One segment of the wheel: its reward's icon and amount, turned to its slice of the wheel and
// turning with it.
class SpinView {
  public:
    explicit SpinView(GameObject* segment);

    void SetData(SpinInfo* info, float segmentAngle);
    void Clear() { ItemGO->SetActive(false); }

    GameObject* ItemGO;
    Image* imgIcon = nullptr;
    Text* txtCount = nullptr;
    SpinInfo* spinInfo = nullptr;
    float angle = 0.0f;
};

}  // namespace pawtel
