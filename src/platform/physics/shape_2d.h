#pragma once

#include "platform/core/math.h"

namespace Quorvane {

/// A box, which may be turned, or a circle in the world's xy plane. A shape without area holds and touches nothing.
struct Shape2D {
    Vec2 centre{0};
    Vec2 halfX{0}; ///< From a box's centre to the middle of one side.
    Vec2 halfY{0}; ///< And to the middle of the next.
    float radius = 0;

    static Shape2D Box(const Mat4& toWorld, Vec2 offset, Vec2 size);
    static Shape2D Circle(Vec2 centre, float radius) { return {.centre = centre, .radius = radius}; }

    float Area() const;
    Rect Extent() const;
    bool Contains(Vec2 point) const;
    /// Boxes that only share a side do not overlap.
    bool Overlaps(const Shape2D& other) const;
};

} // namespace Quorvane
