/*
 * Drives the anchored x of its object's RectTransform from one clock, elapsed_, which OnEnable
 * rewinds and Update advances until the slide is over.
 */
#include "ui/framework/complete_text_anim.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pawtel {

void CompleteTextAnim::OnEnable() {
    if (rt_ == nullptr) {
        rt_ = gameObject()->GetComponent<RectTransform>();
        if (rt_ == nullptr) {
            return;
        }
        // Read only once, before the first slide moves the text; a later enable could find it
        // mid-slide.
        startX_ = rt_->anchoredPosition.x;
    }
    elapsed_ = 0.0f;
    rt_->anchoredPosition.x = XAt(0.0f);
}

void CompleteTextAnim::Update() {
    if (rt_ == nullptr || elapsed_ >= IN_SECONDS + SETTLE_SECONDS) {
        return;
    }
    elapsed_ += Time::UnscaledDeltaTime();
    rt_->anchoredPosition.x = XAt(elapsed_);
}

float CompleteTextAnim::XAt(float seconds) const {
    const float past = startX_ + OVERSHOOT;
    if (seconds < IN_SECONDS) {
        const float t = seconds / IN_SECONDS;
        // Fast at first, then slowing: with startX_ = 0, 0.15 s gives t = 0.5 and x = -600 + 670 *
        // 0.75 = -97.5.
        return START_X + (past - START_X) * t * (2.0f - t);
    }
    const float t = std::min((seconds - IN_SECONDS) / SETTLE_SECONDS, 1.0f);
    return past + (startX_ - past) * t;
}

}  // namespace pawtel
