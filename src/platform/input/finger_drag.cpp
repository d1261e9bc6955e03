#include "platform/input/finger_drag.h"

#include "platform/input/input.h"

namespace Quorvane {

void FingerDrag::OnEnable() {
    Input& input = Service<Input>();
    input.fingerDown.Add(this, &FingerDrag::HandeFingerDown);
    input.fingerHeld.Add(this, &FingerDrag::HandleFingerSet);
    input.fingerUp.Add(this, &FingerDrag::HandleFingerUp);
}

void FingerDrag::OnDisable() {
    Input& input = Service<Input>();
    input.fingerDown.Remove(this);
    input.fingerHeld.Remove(this);
    input.fingerUp.Remove(this);
}

void FingerDrag::Release() {
    running = false;
    delta = Vec2(0);
    OnRelease();
}

Vec2 FingerDrag::MeanFingerMovement() {
    const std::span<const Finger> fingers = Service<Input>().Fingers();
    Vec2 mean{0};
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
    return glm::degrees(std::atan2(std::abs(delta.x), std::abs(delta.y)));
}

} // namespace Quorvane
