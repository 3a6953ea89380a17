#pragma once

#include "engine/scene/component.hpp"

namespace pawtel {

class Animator;
class WorldText;

// A floating "+amount" that rises and ends after two seconds. Its countdown is its own per-frame
// step rather than a routine, so a text that is shown again with a new amount simply starts over.
class FxEarnProxy : public Component {
  public:
    static constexpr float SHOW_SECONDS = 2.0f;
    void Awake() override;
    void Update() override;
    // Shows the amount (and the boost multiplier under it while one runs) and starts the rise.
    void Show(double gain);
    bool IsShowing() const { return secondsLeft_ > 0.0f; }

    Animator* animEarn = nullptr;
    WorldText* txtEarn = nullptr;

  private:
    void WriteText(double gain);

    float secondsLeft_ = 0.0f;
};

}  // namespace pawtel
