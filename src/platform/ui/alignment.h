#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace Quorvane {

/// Where something lies in a larger box. In content: center, left, right, top, bottom, top-left and so on.
struct Alignment {
    static Alignment FromText(std::string_view text);

    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 share{0.5f};
};

} // namespace Quorvane
