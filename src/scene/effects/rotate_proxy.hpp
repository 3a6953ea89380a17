#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"

namespace pawtel {

// Spins its object: the local Euler angles grow by speed (degrees per second) every frame. It
// stands still while the player asks for less motion.
class RotateProxy : public Component {
  public:
    static constexpr const char* TYPE_NAME = "RotateProxy";
    void Configure(const nlohmann::json& fields) override;
    void Update() override;

    glm::vec3 speed{0.0f};

  private:
    glm::vec3 euler_{0.0f};
    bool started_ = false;
};

}  // namespace pawtel
