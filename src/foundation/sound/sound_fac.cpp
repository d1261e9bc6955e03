/*
 * Posts the click sound when a button on the same node is clicked, and the upgrade sound on
 * request if `ShengJi` is set.
 */
#include "foundation/sound/sound_fac.h"

#include "foundation/sound/sound_manager.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(SoundFac);

void SoundFac::OnCreate() {
    if (const auto button = GetComponent<Button>())
        button->clicked.Add([] { PostSound(kClickSound); });
}

void SoundFac::SetSound() const {
    if (ShengJi)
        PostSound(SOUND_ShengJi);
}

} // namespace Quorvane
