/*
 * Adds the four effect components to the shared ComponentRegistry. Each is registered under its
 * class's own TYPE_NAME, so the key has a single definition.
 */
#include "scene/effects/scene_effects.hpp"

#include "engine/scene/component_registry.hpp"
#include "scene/effects/flicker_proxy.hpp"
#include "scene/effects/float_proxy.hpp"
#include "scene/effects/rotate_proxy.hpp"
#include "scene/effects/unlock_anim_proxy.hpp"

namespace pawtel {

void RegisterSceneEffects() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<UnlockAnimProxy>(UnlockAnimProxy::TYPE_NAME);
    registry.Register<FloatProxy>(FloatProxy::TYPE_NAME);
    registry.Register<RotateProxy>(RotateProxy::TYPE_NAME);
    registry.Register<FlickerProxy>(FlickerProxy::TYPE_NAME);
}

}  // namespace pawtel
