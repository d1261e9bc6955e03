#pragma once

#include <span>
#include <vector>

#include "workshop/slicer/triangle.h"

namespace Quorvane {

/// The convex face that a cut leaves.
struct CrossSection {
    bool IsEmpty() const { return outline.empty(); }

    /// The triangles that close the hull on one side, drawn `scale` of the way out from the mesh's origin.
    std::vector<Triangle> Fill(SideOfPlane hull, float scale = 1) const;

    /// In order round the face. The normals are the plane's, and the UVs span the face from 0 to 1.
    std::vector<TriangleCorner> outline;
};

namespace Triangulator {

/// The convex hull of points that lie in a plane. Empty when they enclose nothing.
CrossSection MonotoneChain(std::span<const Vec3> points, Vec3 normal);

} // namespace Triangulator
} // namespace Quorvane
