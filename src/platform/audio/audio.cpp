/*
 * Turns named events into calls on the mixer. Post tries an event as the start of a loaded sound,
 * then as a stop, then as a mute switch. `sounds_` holds the entries of all loaded banks by sound
 * name, and an effect's samples stay there once read. Sounds start only when OpenDevice has found
 * a device, but banks and mutes are kept up to date without one.
 */
#include "platform/audio/audio.h"

#include "platform/core/json.h"
#include "platform/core/services.h"
#include "platform/resources/resources.h"

#include <algorithm>

namespace Quorvane {
namespace {

/// A fourth higher, which leaves the music all but in the key of the effects.
constexpr float kHurriedMusicRate = 4.f / 3;

std::shared_ptr<TextAsset> ReadResource(const std::string& name) {
    const std::string path = fmt::format("{}/{}", kSoundFolder, name);
    auto asset = Service<Resources>().Load<TextAsset>(path);
    // Released at once, whether or not it was found; the caller reads the text through its own
    // shared pointer.
    Service<Resources>().Release(path);
    if (!asset)
        throw std::runtime_error("it is not in the resource pack");
    return asset;
}

// Null when the sound cannot be read. Play then starts nothing and, as nothing was kept, tries
// again the next time.
std::shared_ptr<const Samples> ReadSamples(const std::string& sound) {
    try {
        return std::make_shared<Samples>(DecodeWave(ReadResource(sound)->text));
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read the sound {}: {}", sound, error.what());
        return nullptr;
    }
}

} // namespace

void Audio::OpenDevice() {
    try {
        // The speaker goes on using `mixer_`, which is declared before it and so is destroyed
        // after it.
        speaker_.emplace(mixer_);
    } catch (const std::runtime_error& error) {
        Log::Error("There is no sound device, so the game plays in silence ({})", error.what());
    }
}

void Audio::SetPaused(bool paused) {
    if (speaker_)
        speaker_->SetPaused(paused);
}

uint32_t Audio::LoadBank(const std::string& name) {
    std::vector<SoundInfo> entries;
    try {
        FromJson(ReadResource(name)->text, entries);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot read the sound bank {}: {}", name, error.what());
        return 0;
    }
    // An entry replaces an earlier one of the same name, its bank and samples included, so
    // unloading the earlier bank no longer removes that sound.
    for (const auto& entry : entries)
        sounds_[entry.name] = {entry, name};
    // Counts from 1, which leaves 0 to mean failure.
    return ++lastBankId_;
}

bool Audio::UnloadBank(std::string_view name) {
    const size_t removed = std::erase_if(sounds_, [name](const auto& entry) { return entry.second.bank == name; });
    // Voices share ownership of their samples, so they can still fade out after their entries are
    // gone.
    mixer_.Stop([this](const SoundInfo& sound, SoundEmitter) { return !sounds_.contains(sound.name); });
    return removed > 0;
}

void Audio::UnloadAllBanks() {
    sounds_.clear();
    StopAll();
}

void Audio::Post(std::string_view event, SoundEmitter emitter) {
    posted.Raise(event);
    // Stopping an unknown sound matches no voice and gives no warning, while playing one falls
    // through to the warning.
    if (Sound* sound = SoundPlayedBy(event))
        Play(*sound, emitter);
    else if (event.starts_with(kStopPrefix))
        Stop(event.substr(kStopPrefix.size()), emitter);
    else if (!ApplyMute(event))
        Log::Warning("No loaded bank has the sound event {}", event);
}

bool Audio::StopEvent(std::string_view event, SoundEmitter emitter) {
    const Sound* sound = SoundPlayedBy(event);
    if (sound)
        Stop(sound->info.name, emitter);
    return sound != nullptr;
}

void Audio::StopEmitter(SoundEmitter emitter) {
    mixer_.Stop([emitter](const SoundInfo&, SoundEmitter source) { return source == emitter; });
}

void Audio::StopAll() {
    mixer_.Stop([](const SoundInfo&, SoundEmitter) { return true; });
}

void Audio::SetParameter(std::string_view name, float value) {
    // A value of 0.5 gives a rate of about 1.17; values outside 0 to 1 are clamped.
    if (name == "MusicSpeed")
        mixer_.SetMusicRate(std::lerp(1.f, kHurriedMusicRate, std::clamp(value, 0.f, 1.f)));
}

bool Audio::ApplyMute(std::string_view event) {
    constexpr std::string_view kUndo = "Un";
    // "UnMuteMusic" becomes the name "MuteMusic" with the switch off. An event without the prefix
    // counts as switching on, and is refused below if its name is not a switch.
    const bool muted = !event.starts_with(kUndo);
    const std::string_view name = muted ? event : event.substr(kUndo.size());
    if (name == "MuteAll")
        mutes_.all = muted;
    else if (name == "MuteMusic")
        mutes_.music = muted;
    else if (name == "MuteSFX")
        mutes_.effects = muted;
    else
        return false;
    mixer_.SetMutes(mutes_);
    return true;
}

Audio::Sound* Audio::SoundPlayedBy(std::string_view event) {
    const auto found = event.starts_with(kPlayPrefix) ? sounds_.find(event.substr(kPlayPrefix.size())) : sounds_.end();
    return found == sounds_.end() ? nullptr : &found->second;
}

void Audio::Play(Sound& sound, SoundEmitter emitter) {
    if (!speaker_)
        return;
    // Ends only what the same emitter started, as Stop compares both name and emitter.
    for (const auto& other : sound.info.stops)
        Stop(other, emitter);
    const auto samples = sound.samples ? sound.samples : ReadSamples(sound.info.name);
    // Music is large and starts seldom, so it is in memory only while it plays.
    if (sound.info.bus == SoundBus::Effects)
        sound.samples = samples;
    if (samples)
        mixer_.Play(sound.info, samples, emitter);
}

void Audio::Stop(std::string_view sound, SoundEmitter emitter) {
    mixer_.Stop([=](const SoundInfo& info, SoundEmitter source) { return info.name == sound && source == emitter; });
}

} // namespace Quorvane
