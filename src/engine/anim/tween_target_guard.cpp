/*
 * Ends an object's tweens in every live manager when its guard dies.
 */
#include "engine/anim/tween_target_guard.hpp"

#include "engine/anim/tween_mgr.hpp"

namespace pawtel {

TweenTargetGuard::~TweenTargetGuard() {
    TweenMgr::ForgetObject(gameObject());
}

}  // namespace pawtel
