#pragma once

#include "platform/core/math.h"

namespace Quorvane {

/// Carries on a drag after the finger has let go, slower and slower.
class Glide {
public:
    /// Notes a frame's step under the finger. A few frames are blended, so that resting before lifting stops it.
    void Follow(Vec2 step, float seconds) {
        if (seconds > 0)
            velocity_ = Lerp(velocity_, step / seconds, 1 - std::exp(-kFollowRate * seconds));
    }

    /// The step of a frame without the finger: the whole way that the slowing glide goes in that time, so that a long
    /// frame carries it as far as the short frames that it stands for.
    Vec2 Coast(float seconds, float friction) {
        const float kept = std::exp(-friction * seconds);
        const Vec2 step = friction > 0 ? velocity_ * (1 - kept) / friction : velocity_ * seconds;
        velocity_ *= kept;
        if (glm::length(velocity_) < kRestingSpeed)
            Stop();
        return step;
    }

    void Stop() { velocity_ = Vec2(0); }

private:
    static constexpr float kFollowRate = 25;
    /// In screen units a second.
    static constexpr float kRestingSpeed = 10;

    Vec2 velocity_{0};
};

} // namespace Quorvane
