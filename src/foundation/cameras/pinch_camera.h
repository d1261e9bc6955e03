#pragma once

#include "platform/render/camera.h"

namespace Quorvane {

/// Lets two fingers zoom the hall's or the garden's camera, smoothly and within limits.
class PinchCamera final : public Component {
public:
    /// Where the zoom is heading: the hall's field of view, or half the height of the garden's picture.
    float Zoom = 50;

    /// How quickly it gets there. Below zero it jumps.
    float Dampening = 10;
    float ClampMin = 20;
    float ClampMax = 50;

    COMPONENT_FIELDS(Component, Zoom, Dampening, ClampMin, ClampMax)

private:
    void OnCreate() override;
    void LateUpdate() override;

    float currentZoom = 0;
    Ref<Camera> mCamera;
};

} // namespace Quorvane
