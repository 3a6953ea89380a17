#pragma once

#include <functional>

namespace pawtel {

// One running window animation: a value eased from 0 to 1 over a duration of unscaled time,
// handed to `apply` every step. The owner runs the completion itself once Step reports the end,
// after dropping the tween, so a completion may start the next animation.
class UiTween {
  public:
    UiTween(float duration, std::function<void(float)> apply, std::function<void()> onComplete = {})
        : onComplete(std::move(onComplete)), duration_(duration), apply_(std::move(apply)) {}

    // Advances and applies; true once the end value has been applied.
    bool Step(float seconds);
    // Ease-out quadratic: fast start, gentle landing.
    static float Ease(float t);

    std::function<void()> onComplete;

  private:
    float duration_;
    float elapsed_ = 0.0f;
    std::function<void(float)> apply_;
};

}  // namespace pawtel
