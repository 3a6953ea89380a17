/*
 * Carries a pooled object along a cubic Bézier curve to a target that may move meanwhile. SetData
 * records the start and subscribes to the collect message, and Update advances the flight each
 * frame. Arrival, a lost target and a collect all end in Release, which undoes that setup and
 * recycles the object.
 */
#include "scene/fly_money_proxy.hpp"

#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "refdata/object_pool.hpp"
#include "scene/transform_helper.hpp"

namespace pawtel {

FlyMoneyProxy::~FlyMoneyProxy() = default;

void FlyMoneyProxy::SetData(GameObject* target) {
    targetTF = target;
    canFly = false;
    Transform& transform = gameObject()->transform;
    startPos = transform.WorldPosition();
    startAngle = transform.LocalEulerDegrees();
    flyRate = 0.0f;
    path = {};
    TweenMgr::Instance().Kill(rotateTW);
    if (targetTF != nullptr) {
        rotateTW = TweenMgr::Instance()
                       .Rotate(*gameObject(), targetTF->transform.LocalEulerDegrees(), FLY_TIME)
                       .Handle();
    }
    msgScope_.Register<&FlyMoneyProxy::OnFactoryCoinCollect>(SendType::FactoryCoinCollect, this);
}

void FlyMoneyProxy::Update() {
    // True means idle here: SetData clears the flag for a flight and Release sets it again.
    if (canFly) {
        return;
    }
    if (targetTF == nullptr || targetTF->IsDestroyed()) {
        Release();
        return;
    }
    flyRate += Time::DeltaTime() / FLY_TIME;
    const glm::vec3 p0 = startPos;
    const glm::vec3 p3 = targetTF->transform.WorldPosition();
    // The inner points lie a third and two thirds along, each one unit above its nearer end: from
    // (0,0,0) to (3,2,0) they are (1,1,0) and (2,3,0).
    glm::vec3 p1 = p0 + (p3 - p0) / 3.0f;
    p1.y = p0.y + 1.0f;
    glm::vec3 p2 = p3 - (p3 - p0) / 3.0f;
    p2.y = p3.y + 1.0f;
    path = {p0, p1, p2, p3};
    gameObject()->transform.SetWorldPosition(
        TransformHelper::BezierPoint(std::min(flyRate, 1.0f), p0, p1, p2, p3));
    if (flyRate >= 1.0f) {
        // Release clears targetTF, so the pointer is kept for the check below.
        GameObject* target = targetTF;
        Release();
        if (target->Parent() != nullptr && target->Parent()->Name() == "CarryRoot") {
            target->SetActive(true);
        }
    }
}

void FlyMoneyProxy::OnFactoryCoinCollect(const MsgArgs&) {
    flyRate = 0.0f;
    Release();
}

void FlyMoneyProxy::Release() {
    msgScope_.Clear();
    TweenMgr::Instance().Kill(rotateTW);
    canFly = true;
    targetTF = nullptr;
    gameObject()->transform.SetLocalEulerDegrees(startAngle);
    SetEnabled(false);
    ObjectPool::Instance().Recycle(gameObject(), true);
}

}  // namespace pawtel
