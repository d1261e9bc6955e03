/*
 * Places boxes and circles in the plane, and tests them for points and overlaps. A radius above 0
 * marks a circle; otherwise the two half sides span a box. Overlaps turns away distant shapes and
 * those without area before it picks a test for the pair, and the helpers rely on that: they
 * divide by the cross product of the half sides, or by a side's length.
 */
#include "platform/physics/shape_2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvane {
namespace {

/// Neighbours on a grid share a side; rounding must not make them overlap.
constexpr float kSharedSideSlack = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The point in units of the box's half sides: inside, both lie within -1 to 1.
Vec2 InBoxUnits(const Shape2D& box, Vec2 point) {
    const Vec2 offset = point - box.centre;
    // Solves offset = u * halfX + v * halfY. Half sides (2, 0) and (0, 1) with the offset (1, 1)
    // give (0.5, 1).
    return Vec2(Cross(offset, box.halfY), Cross(box.halfX, offset)) / Cross(box.halfX, box.halfY);
}

// Clamping gives the nearest point as long as the box's sides are square to each other.
Vec2 NearestInBox(const Shape2D& box, Vec2 point) {
    const Vec2 units = glm::clamp(InBoxUnits(box, point), -1.0f, 1.0f);
    return box.centre + box.halfX * units.x + box.halfY * units.y;
}

bool BoxesOverlap(const Shape2D& a, const Shape2D& b) {
    const Vec2 sides[] = {a.halfX, a.halfY, b.halfX, b.halfY};
    return std::ranges::all_of(sides, [&](Vec2 side) {
        // The cross product with a unit side measures distance across that side. For two unit
        // squares side by side the half sides reach 0.5 + 0.5 = 1 and the centres are 1 apart,
        // which is not below 0.9999, so they do not overlap.
        const Vec2 along = glm::normalize(side);
        float reach = 0;
        for (const Vec2& half : sides)
            reach += std::abs(Cross(along, half));
        return std::abs(Cross(along, b.centre - a.centre)) < reach - kSharedSideSlack;
    });
}

} // namespace

Shape2D Shape2D::Box(const Mat4& toWorld, Vec2 offset, Vec2 size) {
    const Vec2 x(toWorld[0]);
    const Vec2 y(toWorld[1]);
    return {Vec2(toWorld[3]) + x * offset.x + y * offset.y, x * (size.x / 2), y * (size.y / 2)};
}

float Shape2D::Area() const {
    return radius > 0 ? std::numbers::pi_v<float> * radius * radius : 4 * std::abs(Cross(halfX, halfY));
}

Rect Shape2D::Extent() const {
    const Vec2 reach = glm::abs(halfX) + glm::abs(halfY) + radius;
    return {centre - reach, centre + reach};
}

bool Shape2D::Contains(Vec2 point) const {
    if (radius > 0)
        return glm::distance(point, centre) <= radius;
    if (Area() == 0)
        return false;
    const Vec2 units = glm::abs(InBoxUnits(*this, point));
    return units.x <= 1 && units.y <= 1;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (!Extent().Overlaps(other.Extent()) || Area() == 0 || other.Area() == 0)
        return false;
    if (radius > 0 && other.radius > 0)
        return glm::distance(centre, other.centre) <= radius + other.radius;
    if (radius > 0)
        return Contains(NearestInBox(other, centre));
    if (other.radius > 0)
        return other.Contains(NearestInBox(*this, other.centre));
    return BoxesOverlap(*this, other);
}

} // namespace Quorvane
