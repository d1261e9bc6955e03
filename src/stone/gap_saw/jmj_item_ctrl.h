#pragma once

#include "platform/input/finger_drag.h"
#include "platform/render/camera.h"

namespace Quorvane {

struct NotifyArgs;

/// Lets a finger push the gap saw's carrier upwards. It is enabled only while the saw waits at a stone.
class JmjItemCtrl final : public FingerDrag {
public:
    /// Ends the drag and lowers the carrier to its start.
    void Clear();

    /// The share of the finger's movement that the carrier makes, for each second that a frame lasts.
    float Sensitivity = 30;
    bool LockForward = true;
    Ref<Camera> currentCamera;

    COMPONENT_FIELDS(FingerDrag, Sensitivity, LockForward, currentCamera)

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHold(const Finger&) override;
    void OnRelease() override { dragging = false; }
    void Update() override;
    void OnVibrate(const NotifyArgs& args);

    bool dragging = false;

    /// The blade is in the stone.
    bool isVibrate = false;
};

} // namespace Quorvane
