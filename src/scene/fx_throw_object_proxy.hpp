#pragma once

#include <glm/glm.hpp>

#include <functional>

#include "engine/anim/tween.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

// Throws its object in an arc (up to height 3) from a spawn point to a target.
class FxThrowObjectProxy : public Component {
  public:
    static constexpr float ARC_HEIGHT = 3.0f;
    void Init();
    void Spawn(const glm::vec3& spawn, const glm::vec3& target, const glm::vec3& angle, float speed,
               std::function<void()> action);
    void Clear();

    glm::vec3 spawnPos{0.0f};
    glm::vec3 targetPos{0.0f};
    glm::vec3 targetAngle{0.0f};
    TweenHandle tweener;

  private:
    TweenHandle rotateTween_;
    std::function<void()> arrival_;
};

}  // namespace pawtel
