/*
 * Places the outline's corners in the world, cuts the polygon into triangles and brings points
 * into the water. Both the triangles and the inside test rely on the outline being convex.
 */
#include "platform/navigation/swim_area.h"

namespace Quorvane {

REGISTER_COMPONENT(SwimArea);

std::vector<Vec3> SwimArea::Vertices() const {
    std::vector<Vec3> vertices;
    for (const Vec2& corner : outline)
        vertices.push_back(GetNode().ToWorld({corner.x, 0, corner.y}));
    return vertices;
}

std::vector<int> SwimArea::Indices() const {
    std::vector<int> indices;
    // A fan around corner 0: five corners give 0 1 2, 0 2 3 and 0 3 4. Fewer than three give no
    // triangle.
    for (int corner = 2; corner < int(outline.size()); ++corner)
        indices.insert(indices.end(), {0, corner - 1, corner});
    return indices;
}

Vec3 SwimArea::Nearest(Vec3 point) const {
    const std::vector<Vec3> corners = Vertices();
    // Brought to the water's level first, so that height has no part in the distances.
    point.y = GetNode().Position().y;
    Vec3 onShore = corners.at(0);
    bool leftOfAnEdge = false;
    bool rightOfAnEdge = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3 edge = corners[(i + 1) % corners.size()] - corners[i];
        const Vec3 offset = point - corners[i];
        const float side = glm::cross(edge, offset).y;
        // Either winding works, since only a mix of sides means outside. A point in line with an
        // edge counts for neither side.
        leftOfAnEdge = leftOfAnEdge || side < 0;
        rightOfAnEdge = rightOfAnEdge || side > 0;
        const Vec3 along = Normalized(edge);
        const Vec3 onEdge = corners[i] + along * std::clamp(glm::dot(offset, along), 0.0f, glm::length(edge));
        if (glm::distance(onEdge, point) < glm::distance(onShore, point))
            onShore = onEdge;
    }
    // Inside, a point lies on the same side of every edge.
    return leftOfAnEdge && rightOfAnEdge ? onShore : point;
}

} // namespace Quorvane
