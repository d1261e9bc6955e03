#pragma once

#include "platform/core/math.h"

namespace Quorvane {

/// An axis-aligned extent in the plane.
struct Bounds2D {
    Vec2 min{0};
    Vec2 max{0};

    bool Overlaps(const Bounds2D& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    Bounds2D Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds2D Joined(const Bounds2D& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A box, which may be turned, or a circle in the world's xy plane. A shape without area holds and touches nothing.
struct Shape2D {
    Vec2 centre{0};
    Vec2 halfX{0}; ///< From a box's centre to the middle of one side.
    Vec2 halfY{0}; ///< And to the middle of the next.
    float radius = 0;

    static Shape2D Box(const Mat4& toWorld, Vec2 offset, Vec2 size);
    static Shape2D Circle(Vec2 centre, float radius) { return {.centre = centre, .radius = radius}; }

    float Area() const;
    Bounds2D Bounds() const;
    bool Contains(Vec2 point) const;
    /// Boxes that only share a side do not overlap.
    bool Overlaps(const Shape2D& other) const;
};

} // namespace Quorvane
