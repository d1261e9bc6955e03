#pragma once

#include "platform/input/finger_drag.h"

namespace Quorvane {

struct UStone;

/// Turns a stone about the vertical with a sideways drag. An upright drag is left to `DragStone`.
class RotateStone final : public FingerDrag {
public:
    RotateStone() { DragThreshold = 50; }

    /// With `checkAngle`, only a drag that begins sideways turns the stone.
    void Init(bool checkAngle);
    void SetDefaultYaw();

    /// The angle that the stone is turning to.
    float Yaw = 0;

    /// Degrees for each unit that the finger moves on the screen.
    float YawSensitivity = 0.25f;

    /// How fast the stone follows; below 0 it follows at once.
    float Dampening = -1;

private:
    void OnPress() override { SetDefaultYaw(); }
    void OnHold(const Finger& finger) override;
    void OnRelease() override;
    void Update() override;
    UStone& Stone() const;

    float currentYaw = 0;
    bool needCheckAngle = false;
    bool rotating = false;
};

} // namespace Quorvane
