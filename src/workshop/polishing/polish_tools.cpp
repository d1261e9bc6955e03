/*
 * Moves and animates the polishing tool and turns the piece under it. PlayPolishing starts a burst
 * of sound and particles, Update counts it down and ends it, and LateUpdate leans the handle away
 * from the pivot given last. Callers must repeat PlayPolishing while polishing goes on, or the
 * grinder falls silent by itself.
 */
#include "workshop/polishing/polish_tools.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kBurstSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(PolishRotatorV2);
REGISTER_COMPONENT(PolishGrinderV2);

void PolishRotatorV2::Update() {
    if (playing)
        GetNode().RotateWorld(-kUp, m_Speed * Time::Delta());
}

void PolishGrinderV2::Move(Vec2 fingerPoint) {
    MoveUnderScreenPoint(GetNode(), fingerPoint + m_Offset);
}

// A call during a burst leaves the timer alone: calls at 0 and 0.3 seconds still end the burst at
// about 0.5, and the next call opens a new one.
void PolishGrinderV2::PlayPolishing(Ref<Node> pivot) {
    m_Pivot = pivot;
    if (m_PlayTime <= 0) {
        m_PlayTime = kBurstSeconds;
        SetGrinding(true);
    }
    Vibrator::Trigger();
}

void PolishGrinderV2::StopPolishing() {
    SetGrinding(false);
}

// Update calls StopPolishing on every frame outside a burst; without the early return the stop
// sound would be posted each time.
void PolishGrinderV2::SetGrinding(bool isGrinding) {
    if (std::exchange(m_Polishing, isGrinding) == isGrinding)
        return;
    PostSound(isGrinding ? "Play_PaoGuang" : "Stop_PaoGuang");
    for (const Ref<Node>& particles : m_Particles)
        particles->SetActive(isGrinding);
}

void PolishGrinderV2::Update() {
    if (m_Header)
        m_Header->RotateLocal(kUp, m_Speed * Time::Delta());
    if (m_PlayTime > 0)
        m_PlayTime -= Time::UnscaledDelta();
    else
        StopPolishing();
}

void PolishGrinderV2::LateUpdate() {
    if (m_Handle && m_Pivot)
        m_Handle->SetRotation(FromToRotation(kRight, m_Handle->Position() - m_Pivot->Position()));
}

void MoveUnderScreenPoint(Node& node, Vec2 screenPoint) {
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Polishing);
    node.SetPosition(camera.ScreenToWorld({screenPoint, camera.WorldToScreen(node.Position()).z}));
}

} // namespace Quorvane
