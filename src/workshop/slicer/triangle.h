#pragma once

#include <array>
#include <vector>

#include "workshop/slicer/plane.h"

namespace Quorvane {

/// All that a mesh can hold for one corner of a triangle.
struct TriangleCorner {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Vec4 tangent{0};
};

using Triangle = std::array<TriangleCorner, 3>;

/// The triangles of one submesh, sorted to the two sides of a plane.
struct SlicedSubmesh {
    /// Adds a triangle to the side that it lies on, or its two or three parts to both. One that lies in the plane goes
    /// to the side behind it, where the solid that it bounds is. Wherever it meets the plane, the point is added to
    /// `crossings`.
    void Add(const Triangle& triangle, const Plane& plane, std::vector<Vec3>& crossings);

    bool IsValid() const { return !upper.empty() || !lower.empty(); }

    std::vector<Triangle> upper;
    std::vector<Triangle> lower;
};

} // namespace Quorvane
