/*
 * Synthesises the sound of one stroke for an instrument found by name. The struck instruments add
 * up sine waves that die away. The others go through Traced, which follows the pitch sample by
 * sample and asks a wave function for each value, while Dying or Held shapes the loudness. Filters
 * and phases live only as long as one call, and the noise and the choice of vowel come from the
 * stroke's random generator, so the same stroke with the generator in the same state gives the
 * same samples.
 */
#include "pack/sounds/instruments.h"

#include "platform/audio/wave_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <utility>

namespace Quorvane {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTick = 1.f / kSampleRate;
/// A note has died away when it has fallen by e to this power, which is 60 dB.
constexpr float kDiedAway = 6.9f;
// Kept below half the sample rate, beyond which a tone would fold back as a lower one.
constexpr float kHighestPartial = 0.4f * kSampleRate;

/// A resonant filter that may be retuned at every sample.
class Resonator {
public:
    struct Outputs {
        float low;
        float band;
    };

    // The tangent corrects the tuning so that the resonance falls on the wanted pitch; hertz has
    // to stay below half the sample rate, where it runs away, and focus above zero. The two states
    // carry over from sample to sample, so one resonator serves one sound, in order.
    Outputs Step(float input, float hertz, float focus) {
        const float slope = std::tan(kTurn / 2 * hertz * kTick);
        const float band = (slope * (input - lowState_) + bandState_) / (1 + slope * (slope + 1 / focus));
        const float low = lowState_ + slope * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        // The band output grows with the focus at resonance; dividing by it keeps the peak at 1
        // however narrow the filter is.
        return {low, band / focus};
    }

private:
    float bandState_ = 0;
    float lowState_ = 0;
};

// Struck things are a few sine waves that die away at their own speeds.

struct Partial {
    // A multiple of the note's pitch.
    float ratio;
    float level;
    /// Its share of the note's ringing time.
    float life;
};

constexpr Partial kString[] = {{1, 1, 1},           {2.001f, 0.55f, 0.7f}, {3.004f, 0.34f, 0.5f}, {4.01f, 0.16f, 0.35f},
                               {5.02f, 0.1f, 0.2f}, {6.03f, 0.07f, 0.15f}, {8.06f, 0.04f, 0.08f}};
// Two partials that lie close together beat: at 440 Hz the second one sounds at 441.32 Hz, so the
// pair swells 1.32 times a second.
constexpr Partial kJadeBar[] = {{1, 1, 1}, {1.003f, 0.3f, 0.9f}, {2.76f, 0.22f, 0.35f}, {5.4f, 0.08f, 0.12f}};
constexpr Partial kCoin[] = {{1, 1, 1}, {1.51f, 0.45f, 0.7f}, {2.32f, 0.35f, 0.5f}, {3.17f, 0.2f, 0.3f}};
constexpr Partial kBell[] = {{0.5f, 0.3f, 1},  {1, 1, 0.9f},        {1.006f, 0.4f, 0.9f}, {1.5f, 0.3f, 0.5f},
                             {2, 0.45f, 0.5f}, {2.67f, 0.2f, 0.3f}, {4.1f, 0.12f, 0.15f}};
constexpr Partial kGong[] = {{1, 1, 1},           {1.02f, 0.5f, 1},    {1.48f, 0.6f, 0.8f}, {2.09f, 0.5f, 0.7f},
                             {2.83f, 0.4f, 0.5f}, {3.71f, 0.3f, 0.4f}, {5.23f, 0.2f, 0.3f}, {7.4f, 0.1f, 0.2f}};
constexpr Partial kWoodBlock[] = {{1, 1, 1}, {2.43f, 0.4f, 0.5f}, {3.9f, 0.2f, 0.3f}};

/// Takes the click off the very start of a struck note.
float Onset(float time) {
    constexpr float kOnsetSeconds = 0.002f;
    return std::min(1.f, time / kOnsetSeconds);
}

void AddPartial(Signal& signal, float hertz, float level, float seconds) {
    // A dying sine wave obeys a two-term recurrence, which is far quicker than calling sin and exp.
    const double decay = std::exp(-kDiedAway * kTick / seconds);
    const double angle = kTurn * hertz * kTick;
    // Each sample is the last one times this factor, less the one before it times the decay
    // squared. The values start at 0 and at the first step of the wave, and being fed back they
    // are kept as doubles so that rounding errors stay small.
    const double feedback = 2 * decay * std::cos(angle);
    double previous = 0;
    double current = level * decay * std::sin(angle);
    for (float& sample : std::span(signal).first(std::min(signal.size(), SampleCount(seconds)))) {
        sample += static_cast<float>(previous);
        // The new value is worked out from the old pair before either is replaced.
        previous = std::exchange(current, feedback * current - decay * decay * previous);
    }
}

template <const auto& kPartials>
Signal Struck(const Stroke& stroke) {
    Signal signal(SampleCount(stroke.playing.ring));
    for (const auto& [ratio, level, life] : kPartials) {
        // High notes lose their upper partials here instead of having them fold back. Only the
        // starting pitch counts, so struck notes do not slide.
        if (stroke.fromHertz * ratio < kHighestPartial)
            AddPartial(signal, stroke.fromHertz * ratio, level, stroke.playing.ring * life);
    }
    for (size_t index = 0; index < signal.size(); ++index)
        signal[index] *= Onset(static_cast<float>(index) * kTick);
    return signal;
}

// Everything else is worked out sample by sample from where the note has got to.

struct Moment {
    float time;
    float hertz;
    /// From 0 to 1 in each cycle of the pitch.
    float phase;
};

// Slides from one pitch to the other, easing in and out: from 200 to 400 Hz, a quarter of the way
// through the slide gives 231.25 Hz and halfway gives 300 Hz. A trill of 0 leaves the pitch alone.
template <class Wave>
Signal Traced(const Stroke& stroke, float seconds, float slideSeconds, Wave wave) {
    constexpr float kTrillDepth = 0.08f;
    Signal signal(SampleCount(seconds));
    float phase = 0;
    for (size_t index = 0; index < signal.size(); ++index) {
        const float time = static_cast<float>(index) * kTick;
        const float slid = std::min(1.f, time / slideSeconds);
        const float hertz = std::lerp(stroke.fromHertz, stroke.toHertz, slid * slid * (3 - 2 * slid)) *
                            (1 + kTrillDepth * std::sin(kTurn * stroke.playing.trill * time));
        signal[index] = wave(Moment{time, hertz, phase});
        // The phase is summed step by step because the pitch moves; multiplying the current pitch
        // by the time would make the wave jump. Dropping whole cycles keeps the float precise in
        // long notes.
        phase += hertz * kTick;
        phase -= std::floor(phase);
    }
    return signal;
}

template <class Wave>
Signal Dying(const Stroke& stroke, Wave wave) {
    const float ring = stroke.playing.ring;
    // The slide takes the first quarter of the ringing time, while the note is still loud.
    return Traced(stroke, ring, ring / 4, [&](const Moment& now) {
        return wave(now) * Onset(now.time) * std::exp(-kDiedAway * now.time / ring);
    });
}

/// The fades keep the power even, so a note whose release overlaps the next one's attack joins it unheard.
template <class Wave>
Signal Held(const Stroke& stroke, Wave wave) {
    const Playing& playing = stroke.playing;
    // The release comes on top of the stroke's length, and the pitch has reached its end by the
    // time it begins.
    const float seconds = stroke.seconds + playing.release;
    // A span of 0 gives full level at once and never reaches the division.
    const auto fade = [](float time, float span) { return time >= span ? 1 : std::sin(kTurn / 4 * time / span); };
    return Traced(stroke, seconds, stroke.seconds, [&](const Moment& now) {
        // Swings between 0.4 and 1 and starts at 1, so a tremolo of 0 leaves the level as it is.
        const float tremolo = 0.7f + 0.3f * std::cos(kTurn * playing.tremolo * now.time);
        return wave(now) * tremolo * fade(now.time, playing.attack) * fade(seconds - now.time, playing.release);
    });
}

/// A sawtooth with its jump rounded off, which would otherwise fold back as harsh stray tones.
float Sawtooth(const Moment& now) {
    // The share of a cycle that one sample covers. Only samples within one step of the jump are
    // changed: with a step of 0.01, phase 0 gives 0 instead of -1, and phase 0.005 gives -0.74
    // instead of -0.99.
    const float step = now.hertz * kTick;
    const float after = std::max(0.f, 1 - now.phase / step);
    const float before = std::max(0.f, 1 - (1 - now.phase) / step);
    return 2 * now.phase - 1 + after * after - before * before;
}

Signal Drum(const Stroke& stroke) {
    return Dying(stroke, [](const Moment& now) { return std::sin(kTurn * now.phase); });
}

auto FilteredNoise(const Stroke& stroke) {
    // The filter lives inside the lambda, so each note starts with a fresh one. The stroke is held
    // by reference and has to outlive the lambda.
    return [&stroke, filter = Resonator()](const Moment& now) mutable {
        return filter.Step(Noise(stroke.random), now.hertz, stroke.playing.focus).band;
    };
}

Signal Hit(const Stroke& stroke) {
    return Dying(stroke, FilteredNoise(stroke));
}

Signal Rush(const Stroke& stroke) {
    return Held(stroke, FilteredNoise(stroke));
}

Signal Whistle(const Stroke& stroke) {
    return Held(stroke, [](const Moment& now) { return std::sin(kTurn * now.phase); });
}

Signal Flute(const Stroke& stroke) {
    constexpr float kVibratoHertz = 5;
    constexpr float kVibratoOnsetSeconds = 0.7f;
    constexpr float kVibratoDepth = 0.006f;
    constexpr float kBreathFocus = 4;
    Resonator breath;
    return Held(stroke, [&](const Moment& now) {
        const float vibrato =
            std::min(1.f, now.time / kVibratoOnsetSeconds) * std::sin(kTurn * kVibratoHertz * now.time);
        // Shifting the angle bends the pitch by 0.6 % at most: at 500 Hz the angle swings by 0.6
        // radians five times a second, which is 3 Hz up and down. The vibrato grows over the first
        // 0.7 seconds.
        const float angle = kTurn * now.phase + vibrato * kVibratoDepth * now.hertz / kVibratoHertz;
        const float tone = std::sin(angle) + 0.25f * std::sin(2 * angle) + 0.12f * std::sin(3 * angle);
        // The vibrato also moves the loudness by up to a tenth, and the breath is noise centred an
        // octave above the note.
        return tone * (1 + 0.1f * vibrato) + 0.2f * breath.Step(Noise(stroke.random), 2 * now.hertz, kBreathFocus).band;
    });
}

Signal Motor(const Stroke& stroke) {
    constexpr float kHarmonicsKept = 5;
    Resonator muffler;
    return Held(stroke, [&](const Moment& now) {
        // The low-pass follows the pitch, so the tone keeps its colour as it slides: a motor at 80
        // Hz is cut from 400 Hz up.
        return muffler.Step(Sawtooth(now), std::min(kHighestPartial, kHarmonicsKept * now.hertz), 1).low;
    });
}

/// One syllable: a buzz through a mouth that opens from a hum to a vowel picked at random.
Signal Voice(const Stroke& stroke) {
    struct Mouth {
        float lowFormant;
        float highFormant;
    };
    constexpr Mouth kClosed{260, 1100};
    constexpr std::array<Mouth, 5> kVowels{{{760, 1200}, {480, 850}, {330, 2150}, {520, 1750}, {350, 780}}};
    constexpr float kOpeningSeconds = 0.05f;
    constexpr float kFormantFocus = 4;

    // Drawn once before the first sample, so the vowel holds for the whole syllable.
    const Mouth vowel = kVowels[stroke.random() % kVowels.size()];
    // Each formant needs a resonator of its own, since sharing one would mix their states.
    Resonator low;
    Resonator high;
    return Held(stroke, [&](const Moment& now) {
        const float open = std::min(1.f, now.time / kOpeningSeconds);
        const auto formant = [&](Resonator& resonator, float Mouth::*which) {
            // With a throat of 1 and the first vowel, the low formant opens from 260 to 760 Hz and
            // passes 510 Hz after 0.025 seconds. A larger throat value raises both formants alike.
            const float hertz = stroke.playing.throat * std::lerp(kClosed.*which, vowel.*which, open);
            return resonator.Step(Sawtooth(now), std::min(hertz, kHighestPartial), kFormantFocus).band;
        };
        return formant(low, &Mouth::lowFormant) + 0.6f * formant(high, &Mouth::highFormant);
    });
}

} // namespace

Instrument FindInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> kInstruments = {
        {"Pluck", Struck<kString>},
        {"Chime", Struck<kJadeBar>},
        {"Coin", Struck<kCoin>},
        {"Bell", Struck<kBell>},
        {"Gong", Struck<kGong>},
        {"Wood", Struck<kWoodBlock>},
        {"Drum", Drum},
        {"Hit", Hit},
        {"Rush", Rush},
        {"Whistle", Whistle},
        {"Flute", Flute},
        {"Motor", Motor},
        {"Voice", Voice},
    };
    const auto found = kInstruments.find(name);
    // An unknown name gives a null instrument, which the caller has to test before playing it.
    // Names must match in case.
    return found == kInstruments.end() ? nullptr : found->second;
}

size_t SampleCount(float seconds) {
    // Rounds to the nearest sample; a negative length has no meaning in the unsigned result.
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

float Noise(std::minstd_rand& random) {
    // The generator's range maps to -1 to 1, with half its maximum giving 0. Each call moves the
    // generator on, so the order of calls is part of the result.
    return 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

void ScaleToPeak(Signal& signal, float peak) {
    float loudest = 0;
    for (const float sample : signal)
        loudest = std::max(loudest, std::abs(sample));
    // Silence has no peak to scale and is left as it is, which also avoids dividing by zero.
    // Otherwise a loudest sample of 0.5 and a peak of 0.8 multiply everything by 1.6.
    if (loudest == 0)
        return;
    for (float& sample : signal)
        sample *= peak / loudest;
}

} // namespace Quorvane
