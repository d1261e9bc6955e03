#pragma once

namespace Quorvane::RatingTools {

/// The preference that holds the player's rating.
inline constexpr const char* kRatingKey = "Rating_Level";

/// Whether the player was asked for a rating. This build never asks.
inline bool OpenRating() {
    return false;
}

} // namespace Quorvane::RatingTools
