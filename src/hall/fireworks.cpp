/*
 * Plays a fireworks effect in the hall after a short wait, placed relative to the hall camera.
 */
#include "hall/fireworks.h"

#include "foundation/cameras/rt_camera.h"
#include "hall/exhibition_ctrl.h"
#include "platform/core/format.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

constexpr const char* kEffect = "VFX_SD_Fireworks_01";
constexpr Vec3 kBeforeCamera{0, -2, 50}; // The camera sees nothing much nearer than the hall.
constexpr float kSecondsToLaunch = 1;
constexpr float kLastingSeconds = 5;

} // namespace

Routine LaunchFireworks() {
    co_await Seconds(kSecondsToLaunch);
    // Hall and camera are looked up only after the wait, since either may have come or gone during
    // that second.
    const Ref<ExhibitionCtrl> hall = World::Current().FindComponent<ExhibitionCtrl>();
    const Ref<RTCamera> view = RTCamera::Find(RTCameraType::Exhibition);
    if (hall && view && hall->Environment->Find(Format("VFX/{0}", kEffect)))
        hall->PlayEffect(kEffect, view->GetNode().ToWorld(kBeforeCamera), kLastingSeconds);
}

} // namespace Quorvane
