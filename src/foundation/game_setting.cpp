/*
 * Keeps the music, sound and shake switches and passes them on to the sound system and the
 * Vibrator. A switch is read from the preferences on first use and then held in memory; the
 * overloads that take a bool store the new value before they apply it. The difficulty label goes
 * to the preferences on each call, while the GM flag and the version are held only in memory.
 */
#include "foundation/game_setting.h"

#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "platform/core/services.h"
#include "platform/host/preferences.h"

namespace Quorvane::GameSetting {
namespace {

constexpr const char* kDifficultyKey = "difficulty";

/// An on/off preference that is read once. It is on until the player turns it off.
class Switch {
public:
    explicit Switch(const char* key) : key_(key) {}

    bool IsOn() {
        if (value_ == kNotRead)
            value_ = Service<Preferences>().GetInt(key_, kOn);
        return value_ > 0;
    }

    void Store(bool on) {
        value_ = on ? kOn : kOff;
        Service<Preferences>().SetInt(key_, value_);
    }

private:
    // Off is -1 rather than 0, because 0 marks a value that has not been read yet. A stored 0
    // would count as off and be read again on each call.
    enum { kOff = -1, kNotRead = 0, kOn = 1 };

    const char* key_;
    int value_ = kNotRead;
};

struct State {
    bool openGM = false;
    std::string gameVersion;
    Switch m_EnableMusic{"enable_music"};
    Switch m_EnableSound{"enable_sound"};
    Switch m_EnableShake{"enable_shake"};
};

} // namespace

void Init() {
    // The Set functions only apply a value, so start-up writes nothing back to the preferences.
    SetMusicEnabled(MusicEnabled());
    SetSoundEnabled(SoundEnabled());
    SetShakeEnabled(ShakeEnabled());
}

bool MusicEnabled() {
    return Service<State>().m_EnableMusic.IsOn();
}

bool SoundEnabled() {
    return Service<State>().m_EnableSound.IsOn();
}

bool ShakeEnabled() {
    return Service<State>().m_EnableShake.IsOn();
}

void MusicEnabled(bool enabled) {
    Service<State>().m_EnableMusic.Store(enabled);
    SetMusicEnabled(enabled);
}

void SoundEnabled(bool enabled) {
    Service<State>().m_EnableSound.Store(enabled);
    SetSoundEnabled(enabled);
}

void ShakeEnabled(bool enabled) {
    Service<State>().m_EnableShake.Store(enabled);
    SetShakeEnabled(enabled);
}

void SetMusicEnabled(bool enabled) {
    PostSound(enabled ? "UnMuteMusic" : "MuteMusic");
}

void SetSoundEnabled(bool enabled) {
    PostSound(enabled ? "UnMuteSFX" : "MuteSFX");
}

void SetShakeEnabled(bool enabled) {
    Vibrator::SetEnabled(enabled);
}

std::string Difficulty() {
    return Service<Preferences>().GetString(kDifficultyKey);
}

void Difficulty(std::string label) {
    Service<Preferences>().SetString(kDifficultyKey, std::move(label));
}

bool& OpenGM() {
    return Service<State>().openGM;
}

std::string& GameVersion() {
    return Service<State>().gameVersion;
}

} // namespace Quorvane::GameSetting
