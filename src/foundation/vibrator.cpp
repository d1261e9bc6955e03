/*
 * Turns frequent requests into spaced buzzes on the device. The first `Vibrator` created registers
 * itself, and the static calls go through that registration, doing nothing while it is empty.
 * `Trigger` reaches `Vibrate`, which lets a request through only when the timer that `Update` runs
 * down has expired.
 */
#include "foundation/vibrator.h"

#include "platform/core/time.h"
#include "platform/host/desktop.h"

namespace Quorvane {
namespace {

/// Empties itself when its own component goes, and not when a duplicate does.
struct Registration {
    Ref<Vibrator> m_Vibrator;
};

Ref<Vibrator>& Registered() {
    return Service<Registration>().m_Vibrator;
}

} // namespace

REGISTER_COMPONENT(Vibrator);

void Vibration::Vibrate() const {
    constexpr int64_t kMilliseconds = 50;
    constexpr int kStrength = 25;
    if (auto* desktop = FindService<Desktop>())
        desktop->Vibrate(kMilliseconds, kStrength);
}

void Vibrator::Trigger() {
    if (Registered())
        Registered()->Vibrate();
}

void Vibrator::SetEnabled(bool enabled) {
    // The qualified name picks the component's own switch, since the static `SetEnabled` here
    // hides it.
    if (Registered())
        Registered()->Component::SetEnabled(enabled);
}

void Vibrator::OnCreate() {
    if (Registered()) {
        GetNode().Destroy();
        return;
    }
    Registered() = this;
    GetNode().SurviveSceneLoads();
}

void Vibrator::Update() {
    // Unscaled time keeps the spacing the same when the game's time is slowed or stopped.
    if (m_Timer > 0)
        m_Timer -= Time::UnscaledDelta();
}

void Vibrator::Vibrate() {
    // A request that comes too early is dropped and not queued.
    if (!IsRunning() || m_Timer > 0)
        return;
    m_Timer = DURATION;
    m_Vibration.Vibrate();
}

} // namespace Quorvane
