/*
 * Takes a particle effect from the pool, places it, starts the emitters throughout its object tree
 * and schedules its return after the given duration. If the pool yields nothing, no effect is
 * shown.
 */
#include "scene/play_fx_proxy.hpp"

#include "engine/anim/tween_mgr.hpp"
#include "engine/fx/particle_emitter.hpp"
#include "engine/scene/game_object.hpp"
#include "refdata/object_pool.hpp"

namespace pawtel {
namespace {

void PlayAll(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) {
            // A reused emitter may still hold particles from its last showing.
            emitter->Clear();
            emitter->Play();
        }
    }
    for (const auto& child : object.Children()) {
        PlayAll(*child);
    }
}

}  // namespace

void PlayFxProxy::PlayFx(std::string_view name, const glm::vec3& position, const glm::vec3& angles,
                         float duration) {
    GameObject* fx = ObjectPool::Instance().Get("Particle", name, false);
    if (fx == nullptr) {
        return;
    }
    // Placed before it is activated and played, so that it does not start where it was last used.
    fx->transform.SetWorldPosition(position);
    fx->transform.SetLocalEulerDegrees(angles);
    fx->SetActive(true);
    PlayAll(*fx);
    // Bound to the effect: whoever tears it down early cancels its return with it.
    TweenMgr::Instance().CallOn(*fx, duration, [fx] { ObjectPool::Instance().Recycle(fx, true); });
}

}  // namespace pawtel
