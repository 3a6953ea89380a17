/*
 * Switches a component on or off and updates the current scene's list, unless nothing changed or
 * it has no owner.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/scene.hpp"

namespace pawtel {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (owner_ == nullptr) {
        return;
    }
    if (enabled) {
        Scene::Current().ListComponent(*this);
    } else {
        Scene::Current().UnlistComponent(*this);
    }
}

}  // namespace pawtel
