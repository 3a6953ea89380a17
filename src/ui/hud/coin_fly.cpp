/*
 * Flies one pooled coin in two legs. Spawn picks the scatter point and resets the clock, Update
 * moves the coin from start to scatter point to target, and on arrival the object goes back to the
 * ObjectPool.
 */
#include "ui/hud/coin_fly.hpp"

#include <cmath>
#include <numbers>

#include "engine/scene/game_object.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/rect_transform.hpp"
#include "refdata/object_pool.hpp"
#include "ui/framework/ui_tween.hpp"

namespace pawtel {

void CoinFly::Spawn(glm::vec2 start, glm::vec2 target, float radius, float size) {
    RectTransform* rect = gameObject()->GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = gameObject()->AddComponent<RectTransform>();
    }
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f);
    rect->sizeDelta = glm::vec2(COIN_UNITS * size);
    Random& random = Services::GetPresentationRandom();
    const float angle = random.RangeFloat(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc: a draw of 0.25 gives half the
    // radius, so a quarter of the coins land in the inner quarter of the area.
    const float distance = std::sqrt(random.RangeFloat(0.0f, 1.0f)) * radius * COIN_UNITS;
    start_ = start;
    scatter_ = start + distance * glm::vec2(std::cos(angle), std::sin(angle));
    target_ = target;
    elapsed_ = 0.0f;
    flying_ = true;
    gameObject()->transform.SetLocalPosition(glm::vec3(0.0f));
    Place(start);
}

void CoinFly::Place(glm::vec2 point) {
    if (RectTransform* rect = gameObject()->GetComponent<RectTransform>()) {
        rect->anchoredPosition = point;
    }
}

void CoinFly::Update() {
    if (!flying_) {
        return;
    }
    elapsed_ += Time::UnscaledDeltaTime();
    if (elapsed_ < SCATTER_SECONDS) {
        Place(glm::mix(start_, scatter_, UiTween::Ease(elapsed_ / SCATTER_SECONDS)));
        return;
    }
    // At 0.6 s t is 0.5 and its square 0.25, a quarter of the second leg.
    const float t = (elapsed_ - SCATTER_SECONDS) / FLY_SECONDS;
    if (t < 1.0f) {
        // Slow off the scatter point, fast into the counter.
        Place(glm::mix(scatter_, target_, t * t));
        return;
    }
    Place(target_);
    // Cleared before recycling, so Update does nothing until the next Spawn.
    flying_ = false;
    ObjectPool::Instance().Recycle(gameObject(), true);
}

}  // namespace pawtel
