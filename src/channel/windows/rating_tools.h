#pragma once

namespace Quorvane::RatingTools {

/// The stars that the player gave, kept in the preferences; 0 before the first rating.
int Rating();
void Rating(int stars);

/// How often the player was asked, kept in the preferences. Nothing counts it.
int ShowTimes();
void ShowTimes(int times);

/// Whether the player was asked for a rating. This build never asks.
inline bool OpenRating() {
    return false;
}

} // namespace Quorvane::RatingTools
