#pragma once

#include "pack/sounds/instruments.h"
#include "pack/sounds/score.h"
#include "platform/audio/wave_file.h"

namespace Quorvane {

/// One instrument's line in a sound.
struct SoundLayer {
    Instrument instrument = nullptr;
    Score score;
    Playing playing;
    float beatSeconds = 0;
    float startSeconds = 0;
    float gain = 1;
    float times = 1;
    /// Each note is up to this many seconds late, and of uneven strength.
    float scatter = 0;
};

struct SoundRecipe {
    std::vector<SoundLayer> layers;
    /// The peak of the finished sound, as a share of full scale.
    float level = 0.3f;
    /// How much reverberation is added.
    float room = 0.15f;
    /// 0 for a sound that plays once. What rings past a loop's end is added to its start, so that it joins.
    float loopSeconds = 0;
};

/// The same recipe always gives the same samples. Throws when it makes no sound.
Samples Synthesise(const SoundRecipe& recipe);

} // namespace Quorvane
