#pragma once

#include <string>

/// The player's three switches, which the preferences keep, and what the GM tool shows of the build.
namespace Quorvane::GameSetting {

/// Applies the stored switches. The sound banks must be loaded and the `Vibrator` must exist.
void Init();

bool MusicEnabled();
bool SoundEnabled();
bool ShakeEnabled();

// These store a switch and apply it.
void MusicEnabled(bool enabled);
void SoundEnabled(bool enabled);
void ShakeEnabled(bool enabled);

// These only apply it.
void SetMusicEnabled(bool enabled);
void SetSoundEnabled(bool enabled);
void SetShakeEnabled(bool enabled);

/// The GM tool's label for the data version: "easy", "normal", "hard" or empty.
std::string Difficulty();
void Difficulty(std::string label);

/// Opens the way to the GM tool and selects the development back end. The game itself never sets it.
bool& OpenGM();

/// The packaged version's name, once start-up has read it.
std::string& GameVersion();

} // namespace Quorvane::GameSetting
