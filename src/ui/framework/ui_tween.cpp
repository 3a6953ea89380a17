/*
 * Turns elapsed seconds into an eased value from 0 to 1; a zero duration ends on the first step.
 */
#include "ui/framework/ui_tween.hpp"

#include <algorithm>

namespace pawtel {

float UiTween::Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

bool UiTween::Step(float seconds) {
    elapsed_ += seconds;
    const float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
    apply_(Ease(t));
    return t >= 1.0f;
}

}  // namespace pawtel
