#include "scene/effects/rotate_proxy.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "progression/settings_mgr.hpp"

namespace pawtel {

void RotateProxy::Configure(const nlohmann::json& fields) {
    if (fields.contains("speed") && fields["speed"].is_array() && fields["speed"].size() == 3) {
        speed = {fields["speed"][0].get<float>(), fields["speed"][1].get<float>(),
                 fields["speed"][2].get<float>()};
    }
}

// The angles are kept here rather than read back from the rotation, which would fold them into
// -180..180 and make a spin about two axes wobble.
void RotateProxy::Update() {
    Transform& transform = gameObject()->transform;
    if (!started_) {
        euler_ = transform.LocalEulerDegrees();
        started_ = true;
    }
    if (SettingsMgr::Instance().ReducedMotion()) {
        return;
    }
    euler_ += speed * Time::DeltaTime();
    transform.SetLocalEulerDegrees(euler_);
}

}  // namespace pawtel
