#include "scene/effects/float_proxy.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"

namespace pawtel {

void FloatProxy::Configure(const nlohmann::json& fields) {
    FloatMul = fields.value("FloatMul", FloatMul);
}

// The start height is the local one: the object bobs around where its template put it, under a
// parent that may itself move.
void FloatProxy::Start() {
    start_y_ = gameObject()->transform.LocalPosition().y;
}

void FloatProxy::Update() {
    timer_ += Time::DeltaTime();
    Transform& transform = gameObject()->transform;
    glm::vec3 position = transform.LocalPosition();
    position.y = start_y_ + std::sin(timer_) * FloatMul;
    transform.SetLocalPosition(position);
}

}  // namespace pawtel
