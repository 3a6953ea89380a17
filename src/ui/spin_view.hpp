#pragma once

#include "engine/scene/game_object.hpp"

namespace pawtel {

class Image;
class SpinInfo;
class Text;

// One segment of the wheel: its reward's icon and amount, at its angle on the wheel.
class SpinView {
  public:
    explicit SpinView(GameObject* segment);

    void SetData(SpinInfo* info, float segmentAngle);
    void Clear() { ItemGO->SetActive(false); }
    // Puts the segment on the wheel's rim for the wheel turned by wheelAngle degrees: the
    // interface draws no rotation, so the segments travel round the rim instead.
    void Place(float wheelAngle, float radius);

    GameObject* ItemGO;
    Image* imgIcon = nullptr;
    Text* txtCount = nullptr;
    SpinInfo* spinInfo = nullptr;
    float angle = 0.0f;
};

}  // namespace pawtel
