/*
 * Flips switches by exclusive or and marks the save changed, even when none flips.
 */
#include "foundation/records/setup.h"

#include "foundation/save/user_manager.h"

namespace Quorvane {

void USetup::SaveSetup(bool music, bool sound, bool shake) {
    IsMusic = IsMusic != music;
    IsSound = IsSound != sound;
    IsShake = IsShake != shake;
    MarkSaveChanged();
}

} // namespace Quorvane
