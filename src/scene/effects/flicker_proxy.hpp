#pragma once

#include "engine/scene/component.hpp"

namespace pawtel {

class WorldText;

// Pulses a world text's alpha as |sin(t × SHAKE_RATE)|, from transparent at each activation.
class FlickerProxy : public Component {
  public:
    static constexpr const char* TYPE_NAME = "FlickerProxy";
    static constexpr float SHAKE_RATE = 1.5f;
    void Start() override;
    void Update() override;
    // Each activation starts the pulse over; whoever shows the object again calls it.
    void OnEnable() { timer_ = 0.0f; }
    float Timer() const { return timer_; }

  private:
    WorldText* txt_ = nullptr;
    float timer_ = 0.0f;
};

}  // namespace pawtel
