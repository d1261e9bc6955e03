#pragma once

#include <string>

#include "activity_halls/records/activity_rooms.h"

namespace Quorvane {

inline constexpr double kSecondsPerHour = 3600;
inline constexpr int kHoursPerDay = 24;

/// Whether the activity's challenge or its cool-down is running.
bool IsCountingDown(const URoomActivity& activity);

/// A span of time in its two largest units.
std::string GetRemainTimeStr(double seconds);

/// What is left of the activity's challenge or of its cool-down, and which of them it is.
std::string CountdownLabel(const URoomActivity& activity);

/// True on the frames on which the countdowns are redrawn.
bool IsCountdownFrame();

} // namespace Quorvane
