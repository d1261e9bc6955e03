#pragma once

#include "platform/core/math.h"

namespace Quorvane {

/// A finger on the screen, or the mouse with its button down. Positions are screen points, from the bottom left.
struct Finger {
    /// Scaled movement is measured in points of a screen of ordinary density, half as fine as this one.
    static constexpr float kScaledPerScreenUnit = 0.5f;

    /// Its movement in this frame.
    Vec2 Delta() const { return position - lastPosition; }
    Vec2 ScaledDelta() const { return Delta() * kScaledPerScreenUnit; }

    int id = 0;
    Vec2 position{0};
    Vec2 lastPosition{0};
    Vec2 startPosition{0};
    /// Unscaled seconds since it came down.
    float age = 0;
    /// Whether a widget that takes taps lay under it when this frame began.
    bool overUi = false;
    bool beganOverUi = false;
    /// It has been too far from where it came down to be a tap.
    bool dragged = false;
    /// Another finger has been down with it, so it is no tap.
    bool accompanied = false;
    /// This is its last frame.
    bool lifted = false;
};

} // namespace Quorvane
