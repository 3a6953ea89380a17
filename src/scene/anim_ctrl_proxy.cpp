/*
 * Switches animation bools through a per-controller memory of the last name set.
 */
#include "scene/anim_ctrl_proxy.hpp"

#include "engine/anim/animator.hpp"

namespace pawtel {

void AnimCtrlProxy::PlayAnim_Bool(Animator* controller, std::string_view name, bool value) {
    if (controller == nullptr) {
        return;
    }
    std::string& remembered = last_[controller];
    if (!remembered.empty()) {
        // Clearing comes before setting, so repeating the same name ends at value rather than
        // false.
        controller->SetBool(remembered, false);
    }
    controller->SetBool(name, value);
    remembered.assign(name);
}

void AnimCtrlProxy::Forget(const Animator* controller) {
    last_.erase(controller);
}

}  // namespace pawtel
