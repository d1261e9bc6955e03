#pragma once

#include <random>
#include <string_view>
#include <vector>

namespace Quorvane {

using Signal = std::vector<float>;

/// How a layer's instrument is played. Times are seconds; docs/sound.md says which instrument heeds what.
struct Playing {
    float ring = 0.6f;
    float attack = 0.02f;
    float release = 0.08f;
    float tremolo = 0;
    float trill = 0;
    float focus = 1.5f;
    float throat = 1;
};

/// One note, ready to be sounded.
struct Stroke {
    float seconds;
    float fromHertz;
    float toHertz;
    const Playing& playing;
    std::minstd_rand& random;
};

/// Sounds a note with its tail, at whatever level comes out.
using Instrument = Signal (*)(const Stroke&);

/// Null for an unknown name.
Instrument FindInstrument(std::string_view name);

size_t SampleCount(float seconds);
/// From -1 to 1, and the same with every standard library.
float Noise(std::minstd_rand& random);
void ScaleToPeak(Signal& signal, float peak);

} // namespace Quorvane
