/*
 * Tests boxes, spheres and triangles for overlap, and finds where a ray enters them. A box against
 * a box or a triangle goes through one search for a separating axis, while pairs with a sphere
 * compare a distance with the radius. Touching counts as overlap throughout. The ray tests accept
 * a direction of any length and count distance in such lengths, which lets a caller pass a ray
 * already taken into a node's space.
 */
#include "platform/physics/solids.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvane::Solids {
namespace {

/// Triangles are a hair wider than their corners say, so that no ray slips between two neighbours.
constexpr float kSeamSlack = 1e-4f;

struct Span {
    float low;
    float high;
};

Span Shadow(const Cuboid& box, Vec3 axis, Vec3 origin) {
    // Measuring from a point near both solids, here the box's centre, keeps rounding small far
    // from the world's origin. The axis needs no unit length, as it stretches both shadows alike.
    const float middle = glm::dot(box.centre - origin, axis);
    float reach = 0;
    for (const Vec3& half : box.halves)
        reach += std::abs(glm::dot(half, axis));
    return {middle - reach, middle + reach};
}

Span Shadow(const Triangle& triangle, Vec3 axis, Vec3 origin) {
    const auto [low, high] = std::minmax({glm::dot(triangle.a - origin, axis), glm::dot(triangle.b - origin, axis),
                                          glm::dot(triangle.c - origin, axis)});
    return {low, high};
}

/// Two convex solids are apart exactly when their shadows are apart on an axis square to two of their edges.
template <class Solid>
bool NoAxisSeparates(const Cuboid& box, const Solid& solid, const std::array<Vec3, 3>& solidEdges) {
    const Vec3 edges[] = {box.halves[0], box.halves[1], box.halves[2], solidEdges[0], solidEdges[1], solidEdges[2]};
    // The 15 pairs cover every axis needed: two edges of the same solid give a face normal, and
    // one edge of each gives an axis across both.
    for (size_t i = 0; i < std::size(edges); ++i) {
        for (size_t j = i + 1; j < std::size(edges); ++j) {
            // Parallel edges give a zero axis, on which both shadows shrink to 0 and cannot part,
            // so they need no special case.
            const Vec3 axis = glm::cross(edges[i], edges[j]);
            const Span first = Shadow(box, axis, box.centre);
            const Span second = Shadow(solid, axis, box.centre);
            if (first.high < second.low || second.high < first.low)
                return false;
        }
    }
    return true;
}

/// How many lengths of `vector` the offset goes along it, kept within the given limits.
float StepsAlong(Vec3 vector, Vec3 offset, float least, float most) {
    const float square = glm::dot(vector, vector);
    // A vector without length gives 0, so a flat box or a collapsed edge does not cause a division
    // by 0.
    return square > 0 ? std::clamp(glm::dot(offset, vector) / square, least, most) : 0;
}

bool Holds(const Sphere& sphere, Vec3 point) {
    return glm::distance(sphere.centre, point) <= sphere.radius;
}

} // namespace

Cuboid Cuboid::From(const Bounds& extent, const Mat4& transform) {
    const Vec3 half = (extent.max - extent.min) / 2.0f;
    return {Vec3(transform * Vec4(extent.min + half, 1)),
            {Vec3(transform[0]) * half.x, Vec3(transform[1]) * half.y, Vec3(transform[2]) * half.z}};
}

Bounds Cuboid::Extent() const {
    const Vec3 reach = glm::abs(halves[0]) + glm::abs(halves[1]) + glm::abs(halves[2]);
    return {centre - reach, centre + reach};
}

bool Overlap(const Cuboid& box, const Cuboid& other) {
    return NoAxisSeparates(box, other, other.halves);
}

bool Overlap(const Cuboid& box, const Sphere& sphere) {
    // Goes from the centre along each half, at most to the face. For a half of (2, 0, 0) and a
    // sphere 3 along x, 6 / 4 = 1.5 is cut to 1, so the nearest point is at 2 and a radius of 1
    // just touches.
    Vec3 nearest = box.centre;
    for (const Vec3& half : box.halves)
        nearest += half * StepsAlong(half, sphere.centre - box.centre, -1, 1);
    return Holds(sphere, nearest);
}

bool Overlap(const Cuboid& box, const Triangle& triangle) {
    return NoAxisSeparates(box, triangle, {triangle.b - triangle.a, triangle.c - triangle.b, triangle.a - triangle.c});
}

bool Overlap(const Sphere& sphere, const Sphere& other) {
    return glm::distance(sphere.centre, other.centre) <= sphere.radius + other.radius;
}

bool Overlap(const Sphere& sphere, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const Vec3 corners[] = {triangle.a, triangle.b, triangle.c, triangle.a};
    bool overFace = true;
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 edge = corners[i + 1] - corners[i];
        const Vec3 offset = sphere.centre - corners[i];
        if (Holds(sphere, corners[i] + edge * StepsAlong(edge, offset, 0, 1)))
            return true;
        // Stays true only while the centre is on the inner side of each edge, so that it lies
        // above or below the face. A triangle without area has a zero normal and fails here, which
        // leaves its edges alone to decide.
        overFace = overFace && glm::dot(glm::cross(edge, offset), normal) > 0;
    }
    // The normal is not of unit length, so the radius is multiplied by that length too.
    return overFace && std::abs(glm::dot(sphere.centre - triangle.a, normal)) <= sphere.radius * glm::length(normal);
}

std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Bounds& box) {
    // The ray is inside the box from the last of its entries between two opposite faces to the
    // first of its exits. From x = -3 along (1, 0, 0), a box from -1 to 1 gives 2 and 4.
    float in = -std::numeric_limits<float>::infinity();
    float out = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to two faces never crosses them: it either misses or is not limited by
        // them. Dividing here could also give 0 / 0.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis])
                return std::nullopt;
            continue;
        }
        const float atMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float atMax = (box.max[axis] - origin[axis]) / direction[axis];
        in = std::max(in, std::min(atMin, atMax));
        out = std::min(out, std::max(atMin, atMax));
    }
    // An entry below 0 means that the ray starts inside or has the box behind it. A zero direction
    // ends here too, with the entry still at minus infinity.
    if (in < 0 || in > out)
        return std::nullopt;
    return Entry{in};
}

std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Sphere& sphere) {
    const float square = glm::dot(direction, direction);
    if (square == 0)
        return std::nullopt;
    const float nearest = glm::dot(sphere.centre - origin, direction) / square;
    const Vec3 miss = origin + direction * nearest - sphere.centre;
    // Pythagoras, in steps of the direction: a radius of 5 missed by 3 leaves half a chord of 4,
    // so a unit ray that is nearest after 10 enters at 6.
    const float halfChordSquare = (sphere.radius * sphere.radius - glm::dot(miss, miss)) / square;
    if (halfChordSquare < 0)
        return std::nullopt;
    const float in = nearest - std::sqrt(halfChordSquare);
    return in < 0 ? std::nullopt : std::optional(Entry{in});
}

std::optional<Entry> Enter(Vec3 origin, Vec3 direction, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    // Positive only when the ray runs against the normal. Rays from behind, parallel rays and
    // triangles without area all stop here, before the divisions.
    const float approach = -glm::dot(direction, normal);
    if (approach <= 0)
        return std::nullopt;
    const Vec3 offset = origin - triangle.a;
    // One cross product serves both weights. With a at the origin, b = (1, 0, 0) and c = (0, 1,
    // 0), a ray from (0.25, 0.5, 2) along (0, 0, -1) gives weights 0.25 and 0.5 at distance 2.
    const Vec3 moment = glm::cross(offset, direction);
    const Vec2 weights =
        Vec2(glm::dot(triangle.c - triangle.a, moment), glm::dot(triangle.a - triangle.b, moment)) / approach;
    const float distance = glm::dot(offset, normal) / approach;
    if (distance < 0 || weights.x < -kSeamSlack || weights.y < -kSeamSlack || weights.x + weights.y > 1 + kSeamSlack)
        return std::nullopt;
    return Entry{distance, weights};
}

} // namespace Quorvane::Solids
