/*
 * Mixes the playing voices into blocks of mono samples. The game's calls and Render share
 * `mutex_`, and Render holds it for a whole block, so a change is heard from the next block on.
 * Stopping only marks a voice: AddVoice fades it out and marks it finished, and the next Play
 * removes it.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace Quorvane {
namespace {

constexpr float kEffectFadeSeconds = 0.04f;
constexpr float kMusicFadeSeconds = 0.5f;
constexpr int kMostCopiesOfOneSound = 3;
constexpr float kFullScale = 32768;

bool IsMusicLoop(const SoundInfo& sound) {
    return sound.loops && sound.bus == SoundBus::Music;
}

/// Leaves ordinary levels alone and bends a pile-up of sounds smoothly towards full scale.
float Limited(float level) {
    // Above the knee the level nears 1 without passing it: 1 becomes about 0.93, and 2 just under
    // 1.
    constexpr float kKnee = 0.7f;
    const float excess = std::abs(level) - kKnee;
    return excess <= 0 ? level : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), level);
}

} // namespace

void Mixer::Play(const SoundInfo& sound, std::shared_ptr<const Samples> samples, SoundEmitter emitter) {
    const std::lock_guard lock(mutex_);
    // Finished voices are dropped here, so that the device's thread never frees memory.
    std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
    MakeRoomFor(sound);

    const auto running = std::ranges::find(voices_, sound.name, [](const Voice& voice) { return voice.sound.name; });
    if (sound.loops && running != voices_.end()) {
        // MakeRoomFor has just marked a running music loop as replaced, even by itself. Clearing
        // the mark lets it go on from its present position and gain.
        running->stopping = false;
        running->emitter = emitter;
        return;
    }
    // A muted sound would otherwise be heard while its gain fell to 0. Unmuted sounds that do not
    // loop start at full gain, without a fade.
    const bool startsFromSilence = sound.loops || IsMuted(sound.bus);
    voices_.push_back({sound, std::move(samples), emitter, 0, startsFromSilence ? 0.f : 1.f});
}

void Mixer::MakeRoomFor(const SoundInfo& sound) {
    // Counts the new sound itself and goes from the newest voice back, so with three copies
    // playing it is the oldest that stops.
    int copies = 1;
    for (auto voice = voices_.rbegin(); voice != voices_.rend(); ++voice) {
        const bool replaced = IsMusicLoop(sound) && IsMusicLoop(voice->sound);
        const bool oneTooMany = voice->sound.name == sound.name && ++copies > kMostCopiesOfOneSound;
        voice->stopping |= replaced || oneTooMany;
    }
}

// `selected` runs under the lock, which is not recursive, so it must not call the mixer.
void Mixer::Stop(const Selection& selected) {
    const std::lock_guard lock(mutex_);
    for (auto& voice : voices_)
        voice.stopping |= selected(voice.sound, voice.emitter);
}

void Mixer::SetMutes(Mutes mutes) {
    const std::lock_guard lock(mutex_);
    mutes_ = mutes;
}

void Mixer::SetMusicRate(float rate) {
    const std::lock_guard lock(mutex_);
    musicRate_ = rate;
}

bool Mixer::IsMuted(SoundBus bus) const {
    return mutes_.all || (bus == SoundBus::Music ? mutes_.music : mutes_.effects);
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.f);
    const std::lock_guard lock(mutex_);
    for (auto& voice : voices_) {
        if (!voice.finished)
            AddVoice(voice, output);
    }
    std::ranges::transform(output, output.begin(), Limited);
}

void Mixer::AddVoice(Voice& voice, std::span<float> output) const {
    // Must not be empty, which DecodeWave ensures by refusing a file without samples.
    const Samples& samples = *voice.samples;
    const auto length = static_cast<double>(samples.size());
    const bool isMusic = IsMusicLoop(voice.sound);
    const double step = isMusic ? musicRate_ : 1;
    const float fadeStep = 1 / ((isMusic ? kMusicFadeSeconds : kEffectFadeSeconds) * kSampleRate);
    const float wantedGain = voice.stopping || IsMuted(voice.sound.bus) ? 0 : 1;

    for (float& level : output) {
        voice.gain += std::clamp(wantedGain - voice.gain, -fadeStep, fadeStep);
        const auto index = static_cast<size_t>(voice.position);
        const auto between = static_cast<float>(voice.position - static_cast<double>(index));
        const float here = samples[index];
        // Wraps round so that a loop blends its end into its start. At a step of 1 the position
        // stays whole and this sample has no weight.
        const float next = samples[(index + 1) % samples.size()];
        const float sample = std::lerp(here, next, between);
        level += sample * voice.gain / kFullScale;

        voice.position += step;
        if (voice.sound.loops && voice.position >= length)
            voice.position = std::fmod(voice.position, length);
        // Silence ends a voice only if it is stopping; a muted one keeps its place.
        voice.finished = voice.position >= length || (voice.stopping && voice.gain <= 0);
        if (voice.finished)
            return;
    }
}

} // namespace Quorvane
