#include "scene/effects/unlock_anim_proxy.hpp"

#include <nlohmann/json.hpp>

#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void UnlockAnimProxy::Configure(const nlohmann::json& fields) {
    delayTime = fields.value("delayTime", delayTime);
    fallHight = fields.value("fallHight", fallHight);
    ditheringAmplitude = fields.value("ditheringAmplitude", ditheringAmplitude);
    fallTime = fields.value("fallTime", fallTime);
}

// The object stays visible while it waits above its place: hiding it would also stop this
// component, and nothing else would show it again. The delay is a tween delay, which ends with
// the object.
void UnlockAnimProxy::Start() {
    Random& random = Services::GetPresentationRandom();
    GameObject& object = *gameObject();
    landing_ = object.transform.LocalPosition();
    if (delayTime == 0.0f) {
        delayTime = random.RangeFloat(0.1f, 0.5f);
    }
    if (fallHight == 0.0f) {
        fallHight = random.RangeFloat(4.0f, 5.5f);
    }
    object.transform.SetLocalPosition(landing_ + glm::vec3(0.0f, fallHight, 0.0f));
    TweenMgr::Instance()
        .MoveLocal(object, landing_, fallTime)
        .SetDelay(delayTime)
        .SetEase(Ease::InSine)
        .OnComplete([this] { FallGroundEffect(); });
}

void UnlockAnimProxy::FallGroundEffect() {
    GameObject& object = *gameObject();
    const glm::vec3 s = object.transform.LocalScale();
    const float a = ditheringAmplitude;
    TweenMgr& tweens = TweenMgr::Instance();
    Tween& squash = tweens.Sequence();
    squash.Append(tweens.Scale(object, {s.x - a, s.y + a, s.z}, 0.1f).SetEase(Ease::OutSine).Handle());
    squash.Append(tweens.Scale(object, {s.x + a, s.y - a, s.z}, 0.1f).SetEase(Ease::InSine).Handle());
    squash.Append(tweens.Scale(object, s, 0.1f).SetEase(Ease::OutSine).Handle());
}

}  // namespace pawtel
