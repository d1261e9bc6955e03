#pragma once

#include "platform/core/fields.h"

namespace Quorvane {

/// The two groups of sounds that the player can switch off.
enum class SoundBus { Music, Effects };
ENUM_NAMES(SoundBus, Music, Effects);

/// One entry of a bank. The events "Play_<name>" and "Stop_<name>" start and end it.
struct SoundInfo {
    std::string name;
    SoundBus bus = SoundBus::Effects;
    bool loops = false;
    /// The sounds that starting this one ends.
    std::vector<std::string> stops;

    FIELDS(name, bus, loops, stops)
};

/// The folder of built-in resources with each bank, as a JSON list of its entries, and each sound, as a WAV file.
inline constexpr std::string_view kSoundFolder = "Sound";

inline constexpr std::string_view kPlayPrefix = "Play_";
inline constexpr std::string_view kStopPrefix = "Stop_";

} // namespace Quorvane
