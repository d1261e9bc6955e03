/*
 * Ties a widget to a slot in the 3D booth: OnStart looks the slot up once, and LateUpdate carries
 * its place over to the UI each frame.
 */
#include "stone/windows/position_3d_to_2d.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_manager.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {
namespace {

constexpr Vec3 kUnderSlot{0, -0.15f, 0};

} // namespace

REGISTER_COMPONENT(Position3DTo2D);

void Position3DTo2D::OnStart() {
    // Not at creation: the booth's window opens just before the booth is rolled.
    const auto& slots = BoothManager::Instance().stoneSlotDict;
    if (const auto slot = slots.find(SlotIndex); slot != slots.end())
        target = slot->second;
    else
        SetActive(false);
}

void Position3DTo2D::LateUpdate() {
    if (!target)
        return;
    // The point goes from the slot's own space to the world, to the booth camera's screen, and
    // onto the widget's plane. If the last step yields nothing, the widget stays where it was.
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::Booth).WorldToScreen(target->ToWorld(kUnderSlot));
    if (const std::optional<Vec3> point = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, GetNode()))
        GetNode().SetPosition(*point);
}

} // namespace Quorvane
