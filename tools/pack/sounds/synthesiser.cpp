/*
 * Renders a recipe to 16-bit samples. Each note is sounded by its layer's instrument, scaled and
 * added to one growing mix, which then gets its echoes, is wrapped into a loop or trimmed, and is
 * brought to the wanted level. All layers draw from one random generator in a fixed order, so the
 * same recipe gives the same result, while an added note can alter the noise of those after it.
 */
#include "pack/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorvane {
namespace {

void MixInto(Signal& mix, const Signal& signal, size_t start) {
    mix.resize(std::max(mix.size(), start + signal.size()));
    for (size_t index = 0; index < signal.size(); ++index)
        mix[start + index] += signal[index];
}

void PlayLayer(Signal& mix, const SoundLayer& layer, std::minstd_rand& random) {
    constexpr float kScatterUnevenness = 0.5f;
    // A fraction of a repetition is dropped: 2.7 times plays 2 rounds.
    for (int round = 0; round < static_cast<int>(layer.times); ++round) {
        for (const Note& note : layer.score.notes) {
            Signal signal = layer.instrument(
                {note.length * layer.beatSeconds, note.fromHertz, note.toHertz, layer.playing, random});
            const float weakening = layer.scatter > 0 ? kScatterUnevenness * std::abs(Noise(random)) : 0;
            // Instruments return any level, so each note is scaled to its own peak. With a gain of
            // 1 and noise of -0.6, a scattered note is weakened by 0.3 and peaks at 0.7.
            ScaleToPeak(signal, layer.gain * (1 - weakening));
            // A round begins where the whole score ended, closing rests included: with 4 beats, a
            // note at beat 1 of the third round falls on beat 9.
            const float beat = static_cast<float>(round) * layer.score.beats + note.start;
            const float delay = layer.scatter * std::abs(Noise(random));
            MixInto(mix, signal, SampleCount(layer.startSeconds + beat * layer.beatSeconds + delay));
        }
    }
}

/// Several echoes of unrelated lengths, each duller every time round, blur into the sound of a hall.
void AddRoom(Signal& signal, float amount) {
    constexpr float kTailSeconds = 2;
    constexpr float kEchoSeconds[] = {0.0313f, 0.0371f, 0.0437f, 0.0509f, 0.0593f, 0.0677f, 0.0731f, 0.0839f};
    constexpr float kFeedback = 0.74f;
    constexpr float kBrightness = 0.55f;

    signal.resize(signal.size() + SampleCount(kTailSeconds));
    // Each echo line is fed from this copy, or it would also echo the lines added before it.
    const Signal dry = signal;
    // Unrelated signals add up by the square root of their number, so this keeps the room's
    // strength independent of how many lines there are.
    float share = amount / std::sqrt(static_cast<float>(std::size(kEchoSeconds)));
    for (const float seconds : kEchoSeconds) {
        Signal line(SampleCount(seconds));
        float dulled = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            // The slot still holds what was written one line length ago. It must be read before it
            // is overwritten below.
            float& slot = line[index % line.size()];
            dulled += kBrightness * (slot - dulled);
            signal[index] += share * dulled;
            slot = dry[index] + kFeedback * dulled;
        }
        // A steady level returns equally strong from each line, so alternating signs over an even
        // number of lines cancel it.
        share = -share;
    }
}

void WrapIntoLoop(Signal& signal, size_t length) {
    // The tail may be longer than the loop: with a length of 1000, sample 2300 is added to sample
    // 300. The length must not be 0.
    for (size_t index = length; index < signal.size(); ++index)
        signal[index % length] += signal[index];
    signal.resize(length);
}

/// Cuts the inaudible end off a signal whose peak is 1, and fades out what is left.
void TrimTail(Signal& signal) {
    constexpr float kInaudible = 0.004f;
    constexpr float kFadeSeconds = 0.02f;
    while (!signal.empty() && std::abs(signal.back()) < kInaudible)
        signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(kFadeSeconds));
    // The very last sample is multiplied by 0, and the factor rises towards 1 going back from the
    // end.
    for (size_t fromEnd = 0; fromEnd < fade; ++fromEnd)
        signal[signal.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
}

} // namespace

Samples Synthesise(const SoundRecipe& recipe) {
    std::minstd_rand random;
    Signal mix;
    for (const auto& layer : recipe.layers)
        PlayLayer(mix, layer, random);
    // This comes before the room, whose feedback would carry one bad sample into those that
    // follow.
    if (!std::ranges::all_of(mix, [](float sample) { return std::isfinite(sample); }))
        throw std::runtime_error("a note's length, ring or focus is 0");
    // Silence cannot be scaled to a peak of 1. An empty mix, from a recipe with nothing but rests,
    // counts as silent too.
    if (std::ranges::all_of(mix, [](float sample) { return sample == 0; }))
        throw std::runtime_error("the sound is silent");

    // The room is added before wrapping, so that its echoes also run on into the loop's start.
    if (recipe.room > 0)
        AddRoom(mix, recipe.room);
    const size_t loopLength = SampleCount(recipe.loopSeconds);
    if (loopLength > 0)
        WrapIntoLoop(mix, loopLength);
    ScaleToPeak(mix, 1);
    // A loop must keep its exact length, so it is not trimmed. Trimming relies on the peak of 1
    // set just above.
    if (loopLength == 0)
        TrimTail(mix);

    // A level of 0.3 gives a peak of 0.3 * 32767, about 9830.
    const float scale = recipe.level * std::numeric_limits<int16_t>::max();
    Samples samples(mix.size());
    std::ranges::transform(mix, samples.begin(),
                           [scale](float sample) { return static_cast<int16_t>(std::lround(sample * scale)); });
    return samples;
}

} // namespace Quorvane
