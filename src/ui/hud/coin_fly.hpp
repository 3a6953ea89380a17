#pragma once

#include <glm/glm.hpp>

#include <string_view>

#include "engine/scene/component.hpp"

namespace pawtel {

// One flying coin of the reward effect, on a canvas: it scatters from the start to a random
// point within the spread radius, flies to the target, then returns itself to the pool.
// Positions are canvas units; the radius and the size are in coin widths (COIN_UNITS).
class CoinFly : public Component {
  public:
    static constexpr std::string_view TYPE_NAME = "CoinFly";
    static constexpr float COIN_UNITS = 90.0f;
    static constexpr float SCATTER_SECONDS = 0.3f;
    static constexpr float FLY_SECONDS = 0.6f;

    void Spawn(glm::vec2 start, glm::vec2 target, float radius, float size);
    void Update() override;
    bool IsFlying() const { return flying_; }

  private:
    void Place(glm::vec2 point);

    glm::vec2 start_{0.0f};
    glm::vec2 scatter_{0.0f};
    glm::vec2 target_{0.0f};
    float elapsed_ = 0.0f;
    bool flying_ = false;
};

}  // namespace pawtel
