#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace Quorvane {

class Camera;
class StoneItemCtrl;
struct Finger;

/// Takes the height that the finger gained in this frame.
using StoneMovingDelegate = std::function<void(float)>;

/// Lets one finger move a stone up and down. A sideways drag is left to `RotateStone`.
class DragStone final : public Component {
public:
    void Init(Ref<Camera> camera) { currentCamera = camera; }

    float Sensitivity = 1;

    /// The scaled movement after which a drag may begin, and how many degrees from the vertical it may lean.
    float DragThreshold = 10;
    float DesiredAngle = 45;

    /// Allows upward moves only.
    bool LockForward = false;
    StoneMovingDelegate OnMoving;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleFingerDown(const Finger&) { running = true; }
    void HandleFingerSet(const Finger&);
    void HandleFingerUp(const Finger&);
    bool IsVertical(Vec2 movement) const;
    void UpdateEnergy();
    void FollowFinger();

    Ref<Camera> currentCamera;
    Ref<StoneItemCtrl> stoneCtrl;
    Vec2 delta{0};
    bool running = false;
    bool dragging = false;

    /// Builds up while the stone is pushed; from 1 on the stone feels heavier.
    float energy = 0;
    float velocity = 0;
    float tempSensitivity = 1;
};

} // namespace Quorvane
