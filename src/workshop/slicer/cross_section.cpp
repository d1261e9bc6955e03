/*
 * Turns the loose points where a plane met a mesh into one convex outline, and that outline into
 * triangles. MonotoneChain flattens the points onto two axes in the plane and keeps the outer
 * ones, each with its original position. Fill then fans the outline into a lid for either half.
 */
#include "workshop/slicer/cross_section.h"

#include <ranges>
#include <tuple>

namespace Quorvane {
namespace {

struct MappedPoint {
    Vec3 original;
    Vec2 flat;
};

float SignedArea(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the area of the triangle, above zero for a left turn: (0,0), (1,0), (0,1) gives 1.
    // Zero means that the points lie on one line or coincide.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Adds one half of the hull, less its last point, which the other half begins with.
void AddChain(std::vector<MappedPoint>& hull, std::ranges::range auto&& sorted) {
    // Keeps the second chain from popping points that belong to the first.
    const size_t first = hull.size();
    for (const MappedPoint& point : sorted) {
        while (hull.size() >= first + 2 && SignedArea(hull[hull.size() - 2].flat, hull.back().flat, point.flat) <= 0)
            hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

std::vector<MappedPoint> ConvexHull(std::vector<MappedPoint> points) {
    std::ranges::sort(points, {}, [](const MappedPoint& point) { return std::tuple(point.flat.x, point.flat.y); });
    std::vector<MappedPoint> hull;
    AddChain(hull, points);
    AddChain(hull, points | std::views::reverse);
    return hull;
}

Rect BoxAround(const std::vector<MappedPoint>& points) {
    Rect box{points.front().flat, points.front().flat};
    for (const MappedPoint& point : points)
        box = {glm::min(box.min, point.flat), glm::max(box.max, point.flat)};
    return box;
}

} // namespace

std::vector<Triangle> CrossSection::Fill(SideOfPlane hull, float scale) const {
    // The outline runs so that its fan faces against the plane's normal, which is out of the upper
    // half. The lower half needs the opposite winding, hence the swap below.
    const bool closesUpper = hull == SideOfPlane::UP;
    const auto cornerAt = [&](size_t index) {
        TriangleCorner corner = outline[index];
        corner.position *= scale;
        corner.normal *= closesUpper ? -1.0f : 1.0f;
        return corner;
    };

    std::vector<Triangle> fan;
    fan.reserve(outline.size());
    for (size_t last = 2; last < outline.size(); ++last) {
        fan.push_back({cornerAt(0), cornerAt(last - 1), cornerAt(last)});
        if (!closesUpper)
            std::swap(fan.back()[1], fan.back()[2]);
    }
    return fan;
}

CrossSection Triangulator::MonotoneChain(std::span<const Vec3> points, Vec3 normal) {
    if (points.size() < 3)
        return {};

    Vec3 u = Normalized(glm::cross(normal, kUp));
    // A normal along kUp gives no cross product, so a level cut takes its first axis from kForward
    // instead.
    if (u == Vec3(0))
        u = Normalized(glm::cross(normal, kForward));
    const Vec3 v = glm::cross(u, normal);

    std::vector<MappedPoint> mapped;
    mapped.reserve(points.size());
    for (const Vec3& point : points)
        mapped.push_back({point, {glm::dot(point, u), glm::dot(point, v)}});
    const std::vector<MappedPoint> hull = ConvexHull(std::move(mapped));
    // Points on one line leave just their two ends here, and duplicates collapse in the same way.
    if (hull.size() < 3)
        return {};

    const Rect box = BoxAround(hull);
    CrossSection section;
    for (const MappedPoint& point : hull)
        section.outline.push_back({point.original, normal, (point.flat - box.min) / box.Size(), Vec4(u, 1)});
    return section;
}

} // namespace Quorvane
