#pragma once

namespace pawtel {

class GameObject;

// Small interface effects made of tweens, for objects that carry an image and a CanvasGroup.
class UiEffects {
  public:
    static constexpr float BURST_TIME = 0.6f;
    static constexpr float POP_TIME = 0.3f;

    // The object appears, swells and fades out, then hides: a coin burst over a button.
    static void Burst(GameObject* fx);
    // Scales the object from 0 to 1 with an overshoot: a panel that arrives.
    static void PopIn(GameObject* object, float seconds = POP_TIME);
};

}  // namespace pawtel
