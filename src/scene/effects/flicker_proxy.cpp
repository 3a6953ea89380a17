/*
 * Start caches the text beside the component and Update turns elapsed time into its alpha, one
 * pulse lasting about 2.1 seconds (pi / 1.5).
 */
#include "scene/effects/flicker_proxy.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void FlickerProxy::Start() {
    txt_ = gameObject()->GetComponent<WorldText>();
}

void FlickerProxy::Update() {
    timer_ += Time::DeltaTime() * SHAKE_RATE;
    if (txt_ != nullptr) {
        txt_->color.a = std::fabs(std::sin(timer_));
    }
}

}  // namespace pawtel
