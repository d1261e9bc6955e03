/*
 * Turns a pinch into a target zoom within limits and eases the camera towards it each frame,
 * writing the field of view or the orthographic size depending on which view is on.
 */
#include "foundation/cameras/pinch_camera.h"

#include "foundation/cameras/rt_camera.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

namespace Quorvane {

REGISTER_COMPONENT(PinchCamera);

void PinchCamera::OnCreate() {
    currentZoom = Zoom;
    mCamera = GetComponent<Camera>();
}

void PinchCamera::LateUpdate() {
    if (!mCamera->IsEnabled())
        return;
    Zoom = std::clamp(Zoom * Service<Input>().PinchRatio(), ClampMin, ClampMax);
    // With a dampening of 10, a frame of 0.1 s closes about 63% of the gap.
    currentZoom = Lerp(currentZoom, Zoom, Dampening < 0 ? 1 : 1 - std::exp(-Dampening * Time::Delta()));

    if (RTCamera::IsOn(RTCameraType::Exhibition))
        mCamera->fieldOfView = currentZoom;
    else if (RTCamera::IsOn(RTCameraType::VillaLib))
        mCamera->orthographicSize = currentZoom;
}

} // namespace Quorvane
