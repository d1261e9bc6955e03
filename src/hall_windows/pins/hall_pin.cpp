/*
 * Places interface widgets over points of the hall, which a different camera draws. A hall point
 * goes through the hall camera to the screen and from there to the widget's plane. Pinning also
 * shrinks the widget as the view widens.
 */
#include "hall_windows/pins/hall_pin.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_manager.h"
#include "platform/scene/template.h"

namespace Quorvane {
namespace {

constexpr float kFullSizeFieldOfView = 24;
constexpr float kWidestFieldOfView = 50;

} // namespace

REGISTER_COMPONENT(UI_SuoDingWZ);

std::optional<Vec3> PointOverHall(const Node& widget, Vec3 hallPoint) {
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::Exhibition).WorldToScreen(hallPoint);
    return UIManager::Instance().UICamera()->ScreenToPlane(onScreen, widget);
}

float HallZoomScale(float shrink) {
    const float fieldOfView = RTCamera::CameraOf(RTCameraType::Exhibition).fieldOfView;
    // At a field of view of 24 the scale is 1, at 37 it is 0.75 and at 50 it is 0.5 with the usual
    // shrink. The result is not clamped outside that range.
    return 1 - (fieldOfView - kFullSizeFieldOfView) / (kWidestFieldOfView - kFullSizeFieldOfView) * shrink;
}

void PinOverHall(Node& widget, Vec3 hallPoint) {
    // Without a point the widget keeps its last position, but its scale is still updated.
    if (const std::optional<Vec3> point = PointOverHall(widget, hallPoint))
        widget.SetPosition(*point);
    widget.SetLocalScale(HallZoomScale());
}

Ref<Node> ShowCopy(const Node& source, Ref<Node> parent) {
    const Ref<Node> copy = Instantiate(source, parent);
    copy->SetActive(true);
    return copy;
}

void UI_SuoDingWZ::Init(Ref<Node> target, bool follow, float offset) {
    tableCtrl = target;
    Updat = follow;
    // The offset is measured in the target's own space, and a widget that does not follow is
    // placed only this once.
    if (target)
        PinOverHall(GetNode(), target->ToWorld({0, -offset, 0}));
}

void UI_SuoDingWZ::LateUpdate() {
    if (Updat && tableCtrl)
        PinOverHall(GetNode(), tableCtrl->Position());
}

} // namespace Quorvane
