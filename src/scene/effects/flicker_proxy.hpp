#pragma once

#include "engine/scene/component.hpp"

namespace pawtel {

class UiGraphic;
class WorldText;

// Pulses the alpha of the world text, or else the interface picture or text, on its object as
// |sin(t × SHAKE_RATE)|, from transparent at each activation; fully shown, without a pulse, while
// the player asks for less motion.
class FlickerProxy : public Component {
  public:
    static constexpr const char* TYPE_NAME = "FlickerProxy";
    static constexpr float SHAKE_RATE = 1.5f;
    void Start() override;
    void Update() override;
    // Each activation starts the pulse over.
    void OnEnable() override { timer_ = 0.0f; }
    float Timer() const { return timer_; }

  private:
    WorldText* txt_ = nullptr;
    UiGraphic* graphic_ = nullptr;
    float timer_ = 0.0f;
};

}  // namespace pawtel
