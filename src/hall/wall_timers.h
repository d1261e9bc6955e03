#pragma once

#include <cstdint>

// The hall's timers end at a saved moment of the wall clock, in Unix seconds, so they run on while the game is closed.
namespace Quorvane {

inline constexpr int kSecondsInMinute = 60;

/// Negative once the moment has passed.
double SecondsUntil(std::int64_t moment);

/// Brings a saved end back to at most `seconds` from now: it lies further off after the clock has been set back.
void LimitTimer(std::int64_t& end, int seconds);

/// The length of the absence that has just ended; 0 when there was none.
double MinutesAway();

} // namespace Quorvane
