#pragma once

#include <memory>
#include <optional>

#include "workshop/slicer/sliced_hull.h"

namespace Quorvane {

/// Cuts a mesh by a plane in the mesh's own space. The cut face joins the submesh `crossIndex`, or makes a new last one
/// when there is none such. Nothing for a mesh without triangles.
std::optional<SlicedHull> SliceMesh(const Mesh& mesh, const Plane& plane, int crossIndex);

namespace SlicerExtensions {

/// Cuts what a node shows by a plane in the world, and leaves the node as it is. The upper side is the one that
/// `direction` points to. A plane that misses still gives a result, with one side empty: ask `IsSplit`.
std::optional<SlicedHull> Slice(const Node& object, Vec3 position, Vec3 direction,
                                const std::shared_ptr<Material>& crossSectionMaterial = {});

} // namespace SlicerExtensions
} // namespace Quorvane
