#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pawtel {

// Easing curves: each maps progress 0..1 to 0..1 (Back and Elastic overshoot on the way, Bounce
// touches 1 before it ends). OutQuad is what a tween uses unless told otherwise.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased value of t; t is clamped to 0..1 first and a NaN counts as 0, so the ends are exact.
float EaseValue(Ease ease, float t);

// "InOutQuad", "Linear", ... as written in templates.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace pawtel
