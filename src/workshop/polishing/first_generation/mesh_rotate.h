#pragma once

#include "platform/input/finger_drag.h"

namespace Quorvane {

/// Turns a mesh: by itself, together with the grinding wheel, or else as a finger drags it.
class MeshRotate final : public FingerDrag {
public:
    MeshRotate() { DragThreshold = 50; }

    /// It turns by itself, and ignores fingers.
    bool BRotation = false;
    /// Degrees a second.
    float _RotationStoneSpeed = 40;
    Ref<Node> DaMoLunMesh;
    float _RotationYMPSpeed = 400;

    /// Degrees for each screen unit that the finger moves.
    float YawSensitivity = 0.25f;
    float PitchSensitivity = 0.25f;
    /// How quickly it catches up with the finger; below 0, at once.
    float Dampening = -1;
    /// Only a drag that begins sideways then turns it.
    bool needCheckAngle = false;

    COMPONENT_FIELDS(FingerDrag, BRotation, _RotationStoneSpeed, DaMoLunMesh, _RotationYMPSpeed, YawSensitivity,
                     PitchSensitivity, Dampening, needCheckAngle)

private:
    void OnCreate() override;
    void Update() override;

    void OnPress() override { TakeAngles(); }
    void OnHold(const Finger& finger) override;
    void OnRelease() override { rotating = false; }

    void TakeAngles();
    void FollowFinger();
    void TurnByItself();

    float Yaw = 0;
    float Pitch = 0;
    float currentYaw = 0;
    float currentPitch = 0;
    bool rotating = false;
};

} // namespace Quorvane
