/*
 * Computes how far a change has come at a given share of its time. Eased settles both ends itself
 * and leaves the shares between to a formula for each ease. EaseNamed finds an ease by its written
 * name and returns nothing for an unknown one, so callers can use it to ask whether a word is an
 * ease at all.
 */
#include "platform/animation/ease.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace Quorvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBack(float t) {
    constexpr float kTenPercentOvershoot = 1.7f;
    // Negative until t passes 1.7 / 2.7, about 0.63, and lowest at about -0.1 near t = 0.42.
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float OutElastic(float t) {
    constexpr float kDamping = 7;
    constexpr float kSwings = 3.25f; // the odd quarter ends the last swing on the target
    // The cosine starts at 1 and the result at 0. At t = 2/13 the cosine is -1, giving about 1.34.
    return 1 - std::exp(-kDamping * t) * std::cos(2 * kPi * kSwings * t);
}

/// A dropped ball: each rebound lasts half as long as the one before.
float OutBounce(float t) {
    constexpr float kWholeTime = 2.75f; // in lengths of the first fall: 1, then rebounds of 1, 1/2 and 1/4
    const float time = t * kWholeTime;
    float apex = 0;
    float halfFlight = 1;
    // Moves on to the rebound that holds `time`. For t = 0.5 the time is 1.375, past the first
    // landing at 1, so the apex is 1.5, half the flight 0.5, and the result about 0.77.
    while (time > apex + halfFlight) {
        apex += 1.5f * halfFlight;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + (time - apex) * (time - apex);
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Smooth:
        return t * t * (3 - 2 * t);
    case Ease::Step:
        return 0;
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        // InBack turned around in time and value, so it passes 1 before settling.
        return 1 - InBack(1 - t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear},          {"smooth", Ease::Smooth},        {"step", Ease::Step},
        {"in-sine", Ease::InSine},         {"out-sine", Ease::OutSine},     {"in-quad", Ease::InQuad},
        {"out-quad", Ease::OutQuad},       {"in-back", Ease::InBack},       {"out-back", Ease::OutBack},
        {"out-elastic", Ease::OutElastic}, {"out-bounce", Ease::OutBounce},
    };
    for (const auto& [known, ease] : kNames) {
        if (known == name)
            return ease;
    }
    return std::nullopt;
}

} // namespace Quorvane
