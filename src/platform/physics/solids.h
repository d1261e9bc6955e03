#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"

namespace Quorvane {

/// An axis-aligned extent in space.
struct Bounds3D {
    Vec3 min{0};
    Vec3 max{0};

    bool Overlaps(const Bounds3D& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
};

/// A box in any position, given by the three vectors from its centre to the middles of its faces.
struct Cuboid {
    Vec3 centre{0};
    std::array<Vec3, 3> halves{};

    /// The box that an axis-aligned extent becomes under a transform.
    static Cuboid From(const Bounds3D& extent, const Mat4& transform);
    Bounds3D Bounds() const;
};

struct Sphere {
    Vec3 centre{0};
    float radius = 0;

    Bounds3D Bounds() const { return {centre - radius, centre + radius}; }
};

/// Its front is the side that cross(b - a, c - a) points to.
struct Triangle {
    Vec3 a{0};
    Vec3 b{0};
    Vec3 c{0};

    Vec3 Normal() const { return glm::cross(b - a, c - a); }
    Bounds3D Bounds() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
};

bool Overlap(const Cuboid& box, const Cuboid& other);
bool Overlap(const Cuboid& box, const Sphere& sphere);
bool Overlap(const Cuboid& box, const Triangle& triangle);
bool Overlap(const Sphere& sphere, const Sphere& other);
bool Overlap(const Sphere& sphere, const Triangle& triangle);
inline bool Overlap(const Sphere& sphere, const Cuboid& box) {
    return Overlap(box, sphere);
}

/// Where a ray enters a surface from outside.
struct Entry {
    float distance = 0; ///< In lengths of the ray's direction, so a transform of the ray leaves it the same.
    Vec2 weights{0};    ///< On a triangle, the shares of b and of c in the point.
};

/// A ray that starts inside a solid, or meets a triangle from behind, does not enter it.
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Bounds3D& box);
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Sphere& sphere);
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Triangle& triangle);

} // namespace Quorvane
