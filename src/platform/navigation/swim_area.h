#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

/// A level, convex polygon of water in which `SwimAgent`s move.
class SwimArea final : public Component {
public:
    /// The corners in the world.
    std::vector<Vec3> Vertices() const;
    /// Three indices into `Vertices` for each triangle of the water.
    std::vector<int> Indices() const;
    /// The nearest point of the water.
    Vec3 Nearest(Vec3 point) const;

    /// The corners as "x z" in the node's space, in order around the water, either way round.
    std::vector<Vec2> outline;

    COMPONENT_FIELDS(Component, outline)
};

} // namespace Quorvane
