#include "scene/fx_throw_object_proxy.hpp"

#include <array>

#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"

namespace pawtel {

void FxThrowObjectProxy::Init() {
    gameObject()->SetActive(true);
}

void FxThrowObjectProxy::Spawn(const glm::vec3& spawn, const glm::vec3& target, const glm::vec3& angle,
                               float speed, std::function<void()> action) {
    GameObject& object = *gameObject();
    object.transform.SetWorldPosition(spawn);
    spawnPos = spawn;
    targetPos = target;
    targetAngle = angle;
    glm::vec3 middle = (spawn + target) * 0.5f;
    middle.y = ARC_HEIGHT;
    const std::array<glm::vec3, 2> route{middle, target};
    const float duration = speed > 0.0f ? glm::distance(spawn, target) / speed : 0.0f;
    // Kept here so the completion captures only this: a wider capture would not fit the
    // callback's inline storage and every throw would allocate.
    arrival_ = std::move(action);
    TweenMgr& tweens = TweenMgr::Instance();
    tweens.Kill(rotateTween_);
    tweens.Kill(tweener);
    rotateTween_ = tweens.Rotate(object, angle, duration)
                       .SetEase(Ease::Linear)
                       .SetRotateMode(RotateMode::Beyond360)
                       .Handle();
    tweener = tweens.MovePath(object, route, duration)
                  .SetEase(Ease::Linear)
                  .SetPathResolution(10)
                  .OnComplete([this] {
                      Clear();
                      // The arrival may recycle this box and hand it out for the next throw.
                      const std::function<void()> arrival = std::move(arrival_);
                      arrival_ = nullptr;
                      if (arrival) {
                          arrival();
                      }
                  })
                  .Handle();
}

void FxThrowObjectProxy::Clear() {
    TweenMgr::Instance().Kill(tweener);
}

}  // namespace pawtel
