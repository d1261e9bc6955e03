#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvane {

/// A way over the walkable ground.
struct WalkPath {
    /// From start to end, about a quarter of a unit apart. An end that is off the ground is moved to the nearest of it.
    std::vector<Vec3> waypoints;

    /// There is no way: an end is far from any ground, or walls and shut doors lie between.
    bool Failed() const { return waypoints.empty(); }
};

/// Asks for paths on behalf of one walker.
class PathSeeker final : public Component {
public:
    /// `completed` is raised on a later frame, unless the request is cancelled or replaced, or this is disabled.
    void Request(Vec3 from, Vec3 to);
    void Cancel();

    Event<const WalkPath&> completed;

private:
    void OnDisable() override { Cancel(); }
};

} // namespace Quorvane
