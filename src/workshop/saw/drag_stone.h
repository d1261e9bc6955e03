#pragma once

#include <functional>

#include "platform/input/finger_drag.h"

namespace Quorvane {

class Camera;
class StoneItemCtrl;

/// Takes the height that the finger gained in this frame.
using StoneMovingDelegate = std::function<void(float)>;

/// Lets one finger move a stone up and down. A sideways drag is left to `RotateStone`.
class DragStone final : public FingerDrag {
public:
    void Init(Ref<Camera> camera) { currentCamera = camera; }

    float Sensitivity = 1;

    /// Allows upward moves only.
    bool LockForward = false;
    StoneMovingDelegate OnMoving;

private:
    void OnCreate() override;
    void Update() override;
    void OnHold(const Finger&) override;
    void OnRelease() override;

    void UpdateEnergy();
    void FollowFinger();

    Ref<Camera> currentCamera;
    Ref<StoneItemCtrl> stoneCtrl;
    bool dragging = false;

    /// Builds up while the stone is pushed; from 1 on the stone feels heavier.
    float energy = 0;
    float velocity = 0;
    float tempSensitivity = 1;
};

} // namespace Quorvane
