/*
 * Runs one effect between Play and Stop, with Playing making a repeated call to either harmless. A
 * positive Duration schedules Stop, which hides the effect or destroys its node.
 */
#include "foundation/effects/vfx_player.h"

#include "platform/render/particles.h"

namespace Quorvane {

REGISTER_COMPONENT(VFXPlayer);

void VFXPlayer::Play() {
    if (!IsEnabled() || IsDestroy || Playing)
        return;
    PlayTime = 0;
    Playing = true;
    // Stop deactivates it, so a replay has to activate it again first.
    SetActive(true);
    for (const Ref<Particles>& particles : GetNode().FindAllInChildren<Particles>()) {
        if (!particles->IsPlaying())
            particles->Play();
    }
    if (Duration > 0) {
        CancelCalls();
        CallLater(Duration, [this] { Stop(); });
    }
}

void VFXPlayer::Stop() {
    if (!IsEnabled() || IsDestroy || !Playing)
        return;
    Playing = false;
    for (const Ref<Particles>& particles : GetNode().FindAllInChildren<Particles>())
        particles->Stop();
    // Also drops the scheduled stop when Stop is called early, so it can't cut a later run short.
    CancelCalls();
    SetActive(false);
    if (IsRecycle)
        GetNode().Destroy();
}

} // namespace Quorvane
