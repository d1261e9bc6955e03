/*
 * Lets an upright drag push the saw's carrier along the vertical. `OnHold` decides when a drag
 * counts, and `Update` then turns the finger's mean movement into a change of height, frame by
 * frame. `Clear` ends the hold and returns the carrier to its start.
 */
#include "stone/gap_saw/jmj_item_ctrl.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/vibrator.h"
#include "platform/core/time.h"
#include "stone/booth/booth_manager.h"

namespace Quorvane {

REGISTER_COMPONENT(JmjItemCtrl);

void JmjItemCtrl::OnEnable() {
    FingerDrag::OnEnable();
    ExNotify::Instance().RegisterNotify(JMJ_VIBRATE, &JmjItemCtrl::OnVibrate, this);
}

void JmjItemCtrl::OnDisable() {
    FingerDrag::OnDisable();
    ExNotify::Instance().UnRegisterNotify(this);
}

void JmjItemCtrl::Clear() {
    GetNode().SetLocalPosition(Vec3(0));
    Release();
}

void JmjItemCtrl::OnHold(const Finger&) {
    if (HasMovedEnough() && IsUpright())
        dragging = true;
}

void JmjItemCtrl::OnVibrate(const NotifyArgs& args) {
    // A message without a bool leaves the vibration as it was.
    isVibrate = args.Args.As<bool>().value_or(isVibrate);
}

void JmjItemCtrl::Update() {
    if (!dragging || !BoothManager::Instance().bIdentifyByJMJ)
        return;
    if (isVibrate)
        Vibrator::Trigger();
    SendNotification(JMJ_MOVE);

    // Both heights come through the camera, so that its rounding cannot creep a held saw along.
    const Vec3 onScreen = currentCamera->WorldToScreen(GetNode().Position());
    const Vec3 step(MeanFingerMovement() * Sensitivity * Time::kFingerFrame, 0);
    const float rise = currentCamera->ScreenToWorld(onScreen + step).y - currentCamera->ScreenToWorld(onScreen).y;
    // With `LockForward` set, a downward movement gives a negative rise and is dropped, so the saw
    // cannot be pulled back out of the cut.
    if (rise > 0 || !LockForward)
        GetNode().SetPosition(GetNode().Position() + kUp * rise);
}

} // namespace Quorvane
