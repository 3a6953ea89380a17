#pragma once

#include <glm/glm.hpp>

#include "engine/anim/tween.hpp"

namespace pawtel {

class GameObject;
class WorldFill;

// A dog's progress bar: a pooled "PercentRoot" that grows in and fills with the stay's progress.
class CutDownProxy {
  public:
    explicit CutDownProxy(GameObject* itemGO);
    void Show(bool show, float duration);
    void Refresh(float current, float max);
    void RefreshPos(const glm::vec3& localPosition);
    void ClearData();

    GameObject* ItemGO;
    TweenHandle scaleTW;
    WorldFill* imgFill;
    glm::vec3 startScale;
};

}  // namespace pawtel
