/*
 * Projects a garden point to the screen with the garden's camera, adds the lift there in pixels,
 * so that the point's distance does not scale it, and maps the result onto the widget's plane
 * through the UI camera.
 */
#include "garden/windows/garden_pin.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_manager.h"

namespace Quorvane {

void PinOverGarden(Node& widget, Vec3 gardenPoint, float lift) {
    const Ref<RTCamera> garden = RTCamera::Find(RTCameraType::VillaLib);
    if (!garden)
        return;
    const Vec2 onScreen = Vec2(RTCamera::CameraOf(RTCameraType::VillaLib).WorldToScreen(gardenPoint)) + Vec2(0, lift);
    if (const std::optional<Vec3> point = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, widget))
        widget.SetPosition(*point);
}

} // namespace Quorvane
