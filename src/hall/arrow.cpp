/*
 * Turns the node's angle into one of four unit directions and hides the node's picture, if it has
 * one, on creation.
 */
#include "hall/arrow.h"

#include <cmath>

#include "platform/render/drawable.h"

namespace Quorvane {

REGISTER_COMPONENT(Arrow);

Vec2 Arrow::Forward() const {
    constexpr float kSameAngle = 1e-3f;
    const auto isTurnedTo = [angle = GetNode().LocalEuler().z](float degrees) {
        // The remainder makes full turns irrelevant: -90 matches 270, as their difference of -360
        // leaves 0.
        return std::abs(std::remainder(angle - degrees, 360.0f)) < kSameAngle;
    };
    if (isTurnedTo(90))
        return {-1, 0};
    if (isTurnedTo(270))
        return {1, 0};
    return {0, isTurnedTo(180) ? -1 : 1};
}

void Arrow::OnCreate() {
    if (const Ref<Drawable> picture = GetComponent<Drawable>())
        picture->SetEnabled(false);
}

} // namespace Quorvane
