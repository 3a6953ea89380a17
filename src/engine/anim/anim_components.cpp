/*
 * Registers both component types with the shared ComponentRegistry instance, each under its own
 * TYPE_NAME string, so changing that constant changes the registered name.
 */
#include "engine/anim/anim_components.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/path_component.hpp"
#include "engine/scene/component_registry.hpp"

namespace pawtel {

void RegisterAnimComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<PathComponent>(PathComponent::TYPE_NAME);
    registry.Register<Animator>(Animator::TYPE_NAME);
}

}  // namespace pawtel
