#pragma once

#include <vector>

#include "platform/core/math.h"

namespace Quorvane {

/// A Catmull-Rom curve through given points, measured so that it can be travelled at an even speed.
class Spline {
public:
    /// Needs at least one point.
    explicit Spline(const std::vector<Vec3>& points);

    /// The point at a share of the curve's length. Outside 0 to 1 the curve goes on straight, for eases that overshoot.
    Vec3 At(float share) const;

private:
    void AddSample(Vec3 point);

    std::vector<Vec3> samples_;
    std::vector<float> distances_;
};

} // namespace Quorvane
