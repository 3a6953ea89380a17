/*
 * Plays short scale and fade effects through the tween manager, clearing the object's earlier
 * tweens before each start so that two runs do not drive it at once.
 */
#include "ui/framework/ui_effects.hpp"

#include "engine/anim/tween_mgr.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace pawtel {

void UiEffects::Burst(GameObject* fx) {
    if (fx == nullptr) {
        return;
    }
    TweenMgr& tweens = TweenMgr::Instance();
    tweens.KillTarget(fx);
    fx->SetActive(true);
    fx->transform.SetLocalScale(glm::vec3(0.5f));
    tweens.Scale(*fx, glm::vec3(1.6f), BURST_TIME).SetEase(Ease::OutQuad).SetUnscaled().OnComplete([fx] {
        fx->SetActive(false);
    });
    if (CanvasGroup* group = fx->GetComponent<CanvasGroup>()) {
        group->alpha = 1.0f;
        // This tween changes a number, not fx itself, so fx is named as its target for KillTarget
        // to find it when a burst restarts.
        tweens.Number(1.0f, 0.0f, BURST_TIME, [group](float alpha) { group->alpha = alpha; })
            .SetEase(Ease::InQuad)
            .SetUnscaled()
            .SetTarget(fx);
    }
}

void UiEffects::PopIn(GameObject* object, float seconds) {
    if (object == nullptr) {
        return;
    }
    TweenMgr::Instance().KillTarget(object);
    object->transform.SetLocalScale(glm::vec3(0.0f));
    TweenMgr::Instance().Scale(*object, glm::vec3(1.0f), seconds).SetEase(Ease::OutBack).SetUnscaled();
}

}  // namespace pawtel
