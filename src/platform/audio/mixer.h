#pragma once

#include "platform/audio/sound_bank.h"
#include "platform/audio/wave_file.h"

#include <functional>
#include <memory>
#include <mutex>
#include <span>

namespace Quorvane {

/// Who started a sound. It is only compared, so that their sounds can be stopped together.
using SoundEmitter = const void*;

/// Adds the playing sounds up. The game's thread directs it while the device's thread calls Render.
/// Every change of loudness is a short fade, so that nothing clicks.
class Mixer {
public:
    struct Mutes {
        bool all = false;
        bool music = false;
        bool effects = false;
    };
    using Selection = std::function<bool(const SoundInfo&, SoundEmitter)>;

    /// A loop that is already playing goes on undisturbed; any other music loop replaces the last.
    void Play(const SoundInfo& sound, std::shared_ptr<const Samples> samples, SoundEmitter emitter);
    void Stop(const Selection& selected);
    /// Muted sounds keep running, unheard.
    void SetMutes(Mutes mutes);
    /// How fast the music loop plays; 1 is as recorded.
    void SetMusicRate(float rate);

    void Render(std::span<float> output);

private:
    struct Voice {
        SoundInfo sound;
        std::shared_ptr<const Samples> samples;
        SoundEmitter emitter = nullptr;
        double position = 0;
        float gain = 0;
        bool stopping = false;
        bool finished = false;
    };

    void MakeRoomFor(const SoundInfo& sound);
    bool IsMuted(SoundBus bus) const;
    void AddVoice(Voice& voice, std::span<float> output) const;

    std::mutex mutex_;
    std::vector<Voice> voices_;
    Mutes mutes_;
    float musicRate_ = 1;
};

} // namespace Quorvane
