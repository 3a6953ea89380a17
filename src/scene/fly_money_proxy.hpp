#pragma once

#include <glm/glm.hpp>

#include <array>

#include "core/msg_scope.hpp"
#include "engine/anim/tween.hpp"
#include "engine/scene/component.hpp"

namespace pawtel {

class MsgArgs;

// A money token flying from a dog into the seller's newest box along a Bézier arc that follows
// the moving box. A collect makes it vanish at once. It listens for the collect only while it
// flies: a token back in the pool is never returned a second time by a later collect.
class FlyMoneyProxy : public Component {
  public:
    static constexpr float FLY_TIME = 0.4f;
    ~FlyMoneyProxy() override;
    void SetData(GameObject* target);
    void Update() override;

    bool canFly = true;
    GameObject* targetTF = nullptr;
    float flyRate = 0.0f;
    glm::vec3 startPos{0.0f};
    glm::vec3 startAngle{0.0f};
    std::array<glm::vec3, 4> path{};
    TweenHandle rotateTW;

  private:
    void OnFactoryCoinCollect(const MsgArgs& args);
    void Release();
    MsgScope msgScope_;
};

}  // namespace pawtel
