/*
 * Turns linear progress into eased progress and looks curves up by their template names. EaseValue
 * clamps the input, then derives the curve from the In member of its family: Out is that curve
 * turned around, and InOut joins two half-size copies. This depends on the order of the Ease
 * enumerators, so a new family has to be added as an In, Out, InOut triple. Linear and InOutBack
 * are answered before that step.
 */
#include "engine/anim/ease.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace pawtel {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_OVERSHOOT_IN_OUT = BACK_OVERSHOOT * 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;

// Four parabolas of equal steepness, each shifted to its own centre and raised so that its
// neighbours meet it at 1. For t = 0.5 the second one applies: t becomes about -0.04545, and
// 7.5625 * t * t + 0.75 gives 0.765625.
float OutBounce(float t) {
    constexpr float STRENGTH = 7.5625f;
    constexpr float SPAN = 2.75f;
    if (t < 1.0f / SPAN) {
        return STRENGTH * t * t;
    }
    if (t < 2.0f / SPAN) {
        t -= 1.5f / SPAN;
        return STRENGTH * t * t + 0.75f;
    }
    if (t < 2.5f / SPAN) {
        t -= 2.25f / SPAN;
        return STRENGTH * t * t + 0.9375f;
    }
    t -= 2.625f / SPAN;
    return STRENGTH * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The formula misses the end slightly: at t = 1 it gives 1 + 0.5 / 1024, about 1.0005, so both
    // ends are returned directly.
    if (t <= 0.0f || t >= 1.0f) {
        return t;
    }
    return std::pow(2.0f, -10.0f * t) * std::sin((t - ELASTIC_PERIOD / 4.0f) * (2.0f * PI) / ELASTIC_PERIOD) +
           1.0f;
}

// The In curve of a family; Out and InOut are built from it so each family is written once.
float InCurve(Ease family, float t) {
    switch (family) {
        case Ease::InSine:
            return 1.0f - std::cos(t * PI / 2.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::InExpo:
            // The power alone would start at 2^-10, about 0.001, instead of 0.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::InCirc:
            return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::InBack:
            return t * t * ((BACK_OVERSHOOT + 1.0f) * t - BACK_OVERSHOOT);
        case Ease::InElastic:
            // Elastic and bounce are written as Out curves, so their In form is the one that gets
            // mirrored.
            return 1.0f - OutElastic(1.0f - t);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        default:
            return t;
    }
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Written as a negated comparison so that NaN, which fails every comparison, lands here as
    // well.
    if (!(t > 0.0f)) {
        t = 0.0f;
    } else if (t > 1.0f) {
        t = 1.0f;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    if (ease == Ease::InOutBack) {
        // The symmetric back curve overshoots by a larger amount on each half.
        const float s = BACK_OVERSHOOT_IN_OUT;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * u * u * ((s + 1.0f) * u - s);
        }
        // u runs from -1 to 0 here. At t = 0.5 the result is 0.5 * (-1 + 2) = 0.5, which meets the
        // first half.
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    // Families are laid out In, Out, InOut after Linear.
    const int offset = static_cast<int>(ease) - 1;
    // Integer division rounds down to the In member. OutCubic has the value 8, so offset is 7, the
    // family is 1 + 6 = 7 (InCubic), and 7 % 3 = 1 picks the Out case.
    const Ease family = static_cast<Ease>(1 + offset / 3 * 3);
    switch (offset % 3) {
        case 0:
            return InCurve(family, t);
        case 1:
            return 1.0f - InCurve(family, 1.0f - t);
        default:
            // InOutQuad at t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875.
            return t < 0.5f ? 0.5f * InCurve(family, 2.0f * t)
                            : 1.0f - 0.5f * InCurve(family, 2.0f - 2.0f * t);
    }
}

std::optional<Ease> EaseFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Ease>, 31> NAMES{{
        {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
        {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
        {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    }};
    // The match is exact, including case; an unknown name yields nullopt, so the caller picks the
    // fallback.
    for (const auto& [text, ease] : NAMES) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

}  // namespace pawtel
