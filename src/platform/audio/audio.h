#pragma once

#include "platform/audio/mixer.h"
#include "platform/audio/speaker.h"
#include "platform/core/event.h"

#include <map>
#include <optional>

namespace Quorvane {

/// Sound by named events. "Play_X" and "Stop_X" act on the sound X of a loaded bank; "MuteAll", "MuteMusic" and
/// "MuteSFX" are three independent switches, each with its "Un..." twin. Without a device all of it runs in silence.
class Audio {
public:
    /// Says so and stays silent when there is none.
    void OpenDevice();
    /// While the game is in the background.
    void SetPaused(bool paused);

    /// The bank's id, or 0 when it cannot be read. Samples are read when they are first played.
    uint32_t LoadBank(const std::string& name);
    bool UnloadBank(std::string_view name);
    void UnloadAllBanks();

    /// An unknown event is a warning and plays nothing.
    void Post(std::string_view event, SoundEmitter emitter);
    /// Ends what a "Play_" event started. False for any other event.
    bool StopEvent(std::string_view event, SoundEmitter emitter);
    void StopEmitter(SoundEmitter emitter);
    void StopAll();

    /// "MusicSpeed" is the only one: from 0, the usual pace, to 1, hurried.
    void SetParameter(std::string_view name, float value);

    const Mixer::Mutes& Mutes() const { return mutes_; }

    /// Every event as it is posted, for tests and the driver.
    Event<std::string_view> posted;

private:
    struct Sound {
        SoundInfo info;
        std::string bank;
        std::shared_ptr<const Samples> samples;
    };

    bool ApplyMute(std::string_view event);
    Sound* SoundPlayedBy(std::string_view event);
    void Play(Sound& sound, SoundEmitter emitter);
    void Stop(std::string_view sound, SoundEmitter emitter);

    std::map<std::string, Sound, std::less<>> sounds_;
    uint32_t lastBankId_ = 0;
    Mixer::Mutes mutes_;
    Mixer mixer_;
    std::optional<Speaker> speaker_;
};

} // namespace Quorvane
