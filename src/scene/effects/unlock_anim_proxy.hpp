#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.hpp"

namespace pawtel {

// The first time its object is shown, drops it into place from above and squashes it on landing.
// Zero for the delay or the height means a random one (0.1..0.5 s, 4..5.5 units).
class UnlockAnimProxy : public Component {
  public:
    static constexpr const char* TYPE_NAME = "UnlockAnimProxy";
    void Configure(const nlohmann::json& fields) override;
    void Start() override;

    float delayTime = 0.0f;
    float fallHight = 0.0f;
    float ditheringAmplitude = 0.5f;
    float fallTime = 0.5f;

    void FallGroundEffect();

  private:
    glm::vec3 landing_{0.0f};
};

}  // namespace pawtel
