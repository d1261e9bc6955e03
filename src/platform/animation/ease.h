#pragma once

#include <optional>
#include <string_view>

namespace Quorvane {

/// How a change spreads over its time: "In" starts gently, "Out" ends gently, "Back" overshoots.
enum class Ease {
    Linear,
    Smooth, ///< Gentle at both ends.
    Step,   ///< Holds the start until the very end.
    InSine,
    OutSine,
    InQuad,
    OutQuad,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The share of the change made at share `t` of the time: exactly 0 at or before 0, exactly 1 at or after 1.
float Eased(Ease ease, float t);

/// The ease that content writes as "linear", "out-back" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace Quorvane
