/*
 * Sums a lone finger's scaled movement into delta from a press until Release, telling the hooks of
 * each stage. It listens only while enabled.
 */
#include "platform/input/finger_drag.h"

#include "platform/input/finger_listening.h"

namespace Quorvane {

void FingerDrag::OnEnable() {
    ListenToFingers(this, &FingerDrag::HandeFingerDown, &FingerDrag::HandleFingerSet, &FingerDrag::HandleFingerUp);
}

void FingerDrag::OnDisable() {
    StopListeningToFingers(this);
}

// The state is cleared first, so OnRelease already sees a delta of zero.
void FingerDrag::Release() {
    running = false;
    delta = Vec2(0);
    OnRelease();
}

Vec2 FingerDrag::MeanFingerMovement() {
    const std::span<const Finger> fingers = Service<Input>().Fingers();
    Vec2 mean{0};
    // With no fingers the loop never divides, and the mean stays zero.
    for (const Finger& finger : fingers)
        mean += finger.Delta() / static_cast<float>(fingers.size());
    return mean;
}

void FingerDrag::HandeFingerDown(const Finger&) {
    running = true;
    OnPress();
}

void FingerDrag::HandleFingerSet(const Finger&) {
    const Finger* finger = Service<Input>().OnlyFinger();
    if (!running || !finger)
        return;
    delta += finger->ScaledDelta();
    OnHold(*finger);
}

float FingerDrag::DegreesFromVertical() const {
    // The absolute values fold all directions into 0 to 90: straight up or down gives 0, sideways
    // 90, and a delta of (-3, 3) gives 45.
    return glm::degrees(std::atan2(std::abs(delta.x), std::abs(delta.y)));
}

} // namespace Quorvane
