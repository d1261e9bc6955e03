/*
 * Turns a stone about its vertical axis in two steps: a held finger moves the target `Yaw`, and
 * `Update` brings the shown angle towards it.
 */
#include "stone/booth/rotate_stone.h"

#include "platform/core/time.h"
#include "platform/input/finger.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {

void RotateStone::Init(bool checkAngle) {
    SetDefaultYaw();
    needCheckAngle = checkAngle;
}

void RotateStone::SetDefaultYaw() {
    Yaw = GetNode().LocalEuler().y;
    currentYaw = Yaw;
}

void RotateStone::OnHold(const Finger& finger) {
    if (!rotating && !Stone().Dragging && HasMovedEnough() && (!needCheckAngle || IsSideways())) {
        rotating = true;
        Stone().Rotating = true;
    }
    if (rotating)
        Yaw -= finger.Delta().x * YawSensitivity;
}

void RotateStone::OnRelease() {
    rotating = false;
    Stone().Rotating = false;
}

void RotateStone::Update() {
    if (!rotating || Stone().Dragging)
        return;
    // The exponential makes the speed of approach independent of the frame rate. A negative
    // `Dampening` gives a weight of 1, and 0 gives a weight of 0, which leaves the stone where it
    // is.
    currentYaw = Lerp(currentYaw, Yaw, Dampening < 0 ? 1 : 1 - std::exp(-Dampening * Time::Delta()));
    const Vec3 angles = GetNode().LocalEuler();
    GetNode().SetLocalEuler({angles.x, currentYaw, angles.z});
}

UStone& RotateStone::Stone() const {
    return *GetComponent<StoneItemCtrl>()->uStone;
}

} // namespace Quorvane
