#include "workshop/slicer/triangle.h"

namespace Quorvane {
namespace {

using enum SideOfPlane;

/// What is left of a triangle on one side of a plane: three corners or four.
class Remainder {
public:
    void Add(const TriangleCorner& corner) { corners_[count_++] = corner; }

    void AppendTo(std::vector<Triangle>& triangles) const {
        for (size_t last = 2; last < count_; ++last)
            triangles.push_back({corners_[0], corners_[last - 1], corners_[last]});
    }

private:
    std::array<TriangleCorner, 4> corners_;
    size_t count_ = 0;
};

// Always measured from below, so that the two triangles that share an edge get exactly the same point.
TriangleCorner Crossing(const TriangleCorner& below, const TriangleCorner& above, const Plane& plane) {
    const float depth = -plane.HeightOf(below.position);
    const float t = depth / (depth + plane.HeightOf(above.position));
    return {Lerp(below.position, above.position, t), Lerp(below.normal, above.normal, t), Lerp(below.uv, above.uv, t),
            Lerp(below.tangent, above.tangent, t)};
}

/// Whether the front of the triangle looks to the upper side.
bool FacesUp(const Triangle& triangle, const Plane& plane) {
    const Vec3 front =
        glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
    return glm::dot(front, plane.m_normal) > 0;
}

} // namespace

void SlicedSubmesh::Add(const Triangle& triangle, const Plane& plane, std::vector<Vec3>& crossings) {
    std::array<SideOfPlane, 3> sides{};
    for (size_t at = 0; at < triangle.size(); ++at) {
        sides[at] = plane.SideOf(triangle[at].position);
        // Without these, a cut along a loop of edges would split nothing and so have no face.
        if (sides[at] == ON)
            crossings.push_back(triangle[at].position);
    }

    const bool reachesDown = std::ranges::find(sides, DOWN) != sides.end();
    const bool reachesUp = std::ranges::find(sides, UP) != sides.end();
    if (!reachesDown || !reachesUp) {
        // Else a plane along a face of a stone would split off that face alone, as a half without any volume.
        const bool liesBelow = reachesDown || (!reachesUp && FacesUp(triangle, plane));
        (liesBelow ? lower : upper).push_back(triangle);
        return;
    }

    Remainder above;
    Remainder below;
    for (size_t at = 0; at < triangle.size(); ++at) {
        const size_t next = (at + 1) % triangle.size();
        if (sides[at] != DOWN)
            above.Add(triangle[at]);
        if (sides[at] != UP)
            below.Add(triangle[at]);
        if (sides[at] == ON || sides[next] == ON || sides[at] == sides[next])
            continue;
        const TriangleCorner crossing = sides[at] == DOWN ? Crossing(triangle[at], triangle[next], plane)
                                                          : Crossing(triangle[next], triangle[at], plane);
        above.Add(crossing);
        below.Add(crossing);
        crossings.push_back(crossing.position);
    }
    above.AppendTo(upper);
    below.AppendTo(lower);
}

} // namespace Quorvane
