#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "workshop/slicer/cross_section.h"

namespace Quorvane {

/// The meshes of one cut, and the nodes that show them. Each `Create` puts a new node exactly where `original` is,
/// under the same parent, and gives nothing when that side is empty.
class SlicedHull {
public:
    /// The share of the cut face that the core covers. The rest is the rim.
    static constexpr float kCoreScale = 0.96f;

    // A hull's children are named after it, with these endings.
    static constexpr const char* kCoreSuffix = "-Core";
    static constexpr const char* kEdgeSuffix = "-Edge";
    static constexpr const char* kCrackSuffix = "-Crack";

    /// Whether the plane went through: both sides exist, and each has a cut face.
    bool IsSplit() const { return !section.IsEmpty(); }

    Ref<Node> CreateUpperHull(const Node& original, std::shared_ptr<Material> crossSectionMaterial) const;
    Ref<Node> CreateLowerHull(const Node& original, std::shared_ptr<Material> crossSectionMaterial) const;

    /// The cut face is rock, with a plate of `coreMaterial` just above it.
    Ref<Node> CreateUpperHullWithCore(const Node& original, std::shared_ptr<Material> coreMaterial) const;

    /// The same, with a collider along the rim. `crack`, when there is one, is laid from the rim inwards.
    Ref<Node> CreateLowerHullWithCore(const Node& original, std::shared_ptr<Material> coreMaterial, Ref<Node> crack);

    std::shared_ptr<Mesh> upper_hull;
    std::shared_ptr<Mesh> lower_hull;
    std::shared_ptr<Mesh> upper_core_hull;
    std::shared_ptr<Mesh> lower_core_hull;
    CrossSection section;

    /// The middle of the lower core in the world, once that has been created.
    Vec3 crossSectionCenterPoint{0};

private:
    /// Out of the lower hull's cut face, in the world.
    Vec3 FaceNormal(const Node& lowerHull) const;
    void AddEdgeRing(Ref<Node> lowerHull) const;
    void AddCrack(Ref<Node> lowerHull, Ref<Node> crack) const;
};

} // namespace Quorvane
