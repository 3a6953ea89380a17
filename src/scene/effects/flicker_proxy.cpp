#include "scene/effects/flicker_proxy.hpp"

#include <cmath>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/ui_graphic.hpp"
#include "progression/settings_mgr.hpp"
#include "scene/scene_components.hpp"

namespace pawtel {

void FlickerProxy::Start() {
    txt_ = gameObject()->GetComponent<WorldText>();
    graphic_ = txt_ == nullptr ? gameObject()->GetComponent<UiGraphic>() : nullptr;
}

void FlickerProxy::Update() {
    timer_ += Time::DeltaTime() * SHAKE_RATE;
    // Under reduced motion the sign stays lit: flashing is what the player asked to be spared.
    const float alpha = SettingsMgr::Instance().ReducedMotion() ? 1.0f : std::fabs(std::sin(timer_));
    if (txt_ != nullptr) {
        txt_->color.a = alpha;
    } else if (graphic_ != nullptr) {
        graphic_->color.a = alpha;
    }
}

}  // namespace pawtel
