#pragma once

#include "platform/core/math.h"

namespace Quorvane {

/// The colour of a price that the player cannot pay.
inline constexpr Color kUnaffordableColor{0.7098f, 0.2235f, 0.1686f, 1};

/// How much of a price the player must hold for a video to make up the rest.
inline int AdThreshold(int price, int percent) {
    return static_cast<int>(std::int64_t{price} * percent / 100);
}

} // namespace Quorvane
