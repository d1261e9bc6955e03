#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/render/mesh.h"

namespace Quorvane::Solids {

/// A box in any position, given by the three vectors from its centre to the middles of its faces.
struct Cuboid {
    Vec3 centre{0};
    std::array<Vec3, 3> halves{};

    /// The box that an axis-aligned extent becomes under a transform.
    static Cuboid From(const Bounds& extent, const Mat4& transform);
    Bounds Extent() const;
};

struct Sphere {
    Vec3 centre{0};
    float radius = 0;

    Bounds Extent() const { return {centre - radius, centre + radius}; }
};

/// Its front is the side that cross(b - a, c - a) points to.
struct Triangle {
    Vec3 a{0};
    Vec3 b{0};
    Vec3 c{0};

    Vec3 Normal() const { return glm::cross(b - a, c - a); }
    Bounds Extent() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }
};

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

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
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Bounds& box);
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Sphere& sphere);
std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Triangle& triangle);

} // namespace Quorvane::Solids
