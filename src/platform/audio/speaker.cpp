/*
 * Opens the default sound device through SDL, whose audio thread then calls FillBlock for each
 * block that the mixer renders. The mixer must outlive the speaker, as the callback holds a plain
 * pointer to it.
 */
#include "platform/audio/speaker.h"

#include "platform/audio/mixer.h"
#include "platform/host/quiet_stderr.h"

#include <SDL.h>

#include <stdexcept>

namespace Quorvane {
namespace {

constexpr int kSamplesPerBlock = 1024;

void FillBlock(void* mixer, Uint8* block, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(block), static_cast<size_t>(bytes) / sizeof(float)});
}

} // namespace

Speaker::Speaker(Mixer& mixer) {
    // The sound libraries complain of every driver that they try; a failure is named once, by the caller.
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());

    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 1;
    format.samples = kSamplesPerBlock;
    format.callback = FillBlock;
    format.userdata = &mixer;
    // Allowing no changes makes SDL convert for the device, so FillBlock can count on mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device_ == 0) {
        // Copied before the clean-up, which is needed here because a throwing constructor never
        // reaches the destructor.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    // SDL opens a device paused.
    SetPaused(false);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
    SDL_PauseAudioDevice(device_, paused);
}

} // namespace Quorvane
