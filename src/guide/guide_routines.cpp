/*
 * Locks the screen, waits or moves a camera, then unlocks it and calls back; steps meant for the
 * hall are put off until the hall is free. The guide goes on from the callbacks, so a routine that
 * never reached Unlock would leave the screen locked.
 */
#include "foundation/cameras/pinch_camera.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/ui/ui_manager.h"
#include "guide/steps/step.h"
#include "platform/animation/tween.h"
#include "platform/core/time.h"

// What the guide does between two steps, while the player can only watch.
namespace Quorvane {

void BeginnerGuideProxy::Lock() {
    curStepLocked = true;
    UIManager::Instance().LockScreen(true);
}

// The lock is released first, so that the callback may lock the screen again; the other way round,
// its lock would be undone.
void BeginnerGuideProxy::Unlock(const Action& callback) {
    curStepLocked = false;
    UIManager::Instance().LockScreen(false);
    CallIfSet(callback);
}

Routine BeginnerGuideProxy::DelayCall(float time, Action callback) {
    Lock();
    co_await Seconds(time);
    Unlock(callback);
}

Routine BeginnerGuideProxy::MoveCamera(Vec3 endPosition, float time, Action callback) {
    return MoveView(RTCameraType::Exhibition, endPosition, time, std::move(callback));
}

Routine BeginnerGuideProxy::MoveVillaCamera(Vec3 endPosition, float time, Action callback) {
    return MoveView(RTCameraType::VillaLib, endPosition, time, std::move(callback));
}

Routine BeginnerGuideProxy::MoveView(RTCameraType view, Vec3 endPosition, float time, Action callback) {
    CloseOtherWnd();
    Lock();
    co_await NextFrame();
    // The routine ends as the tween starts; the screen stays locked until OnComplete.
    Tween::MoveLocal(RTCamera::CameraOf(view).GetNode(), endPosition, time)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref(this), callback] { self->Unlock(callback); });
}

Routine BeginnerGuideProxy::PinchCamera(Ref<Quorvane::PinchCamera> pinchCamera, float pinchSpeed, Action callback) {
    CloseOtherWnd();
    Lock();
    while (true) {
        // Needs a positive speed to end: from a zoom of 5 down to a minimum of 3, a speed of 2
        // takes about a second.
        pinchCamera->Zoom -= Time::Delta() * pinchSpeed;
        if (pinchCamera->Zoom <= pinchCamera->ClampMin)
            break;
        co_await NextFrame();
    }
    Unlock(callback);
}

Routine BeginnerGuideProxy::AskBackInHall(GuideStep step) {
    // A lesson that began meanwhile would have the step refused, and it is asked for only at its one moment.
    co_await Until([this] { return IsInHall() && !IsHallCovered() && !InGuide() && curStepGroup == kNone; });
    // Asks without arguments, so it suits only steps whose handler needs none.
    CheckGuide(step);
}

bool BeginnerGuideProxy::IsHallFreeFor(GuideStep step) {
    if (IsInHall() && !IsHallCovered())
        return true;
    StartRoutine(AskBackInHall(step));
    return false;
}

} // namespace Quorvane
