#pragma once

#include "platform/core/fields.h"

namespace Quorvane {

/// The three switches of the settings as a record. No save holds one: GameSetting keeps them in the preferences.
struct USetup {
    bool IsMusic = true;
    bool IsSound = true;
    bool IsShake = true;

    FIELDS(IsMusic, IsSound, IsShake)

    /// Flips each switch whose argument is true.
    void SaveSetup(bool music, bool sound, bool shake);
};

} // namespace Quorvane
