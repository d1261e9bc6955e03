/*
 * Samples a smooth curve through points and records the distance travelled up to each sample. At
 * turns a share of the length into a distance, finds the two samples around it and mixes them,
 * which keeps the speed even however the points are spaced.
 */
#include "platform/animation/spline.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr int kSamplesPerSpan = 50;
constexpr float kShortestStep = 1e-6f;

Vec3 PointOnSpan(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    const Vec3 leaving = (to - before) / 2.0f;
    const Vec3 arriving = (after - from) / 2.0f;
    const float rest = 1 - t;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + t * rest * (leaving * rest - arriving * t);
}

} // namespace

Spline::Spline(const std::vector<Vec3>& points) : samples_{points.at(0)}, distances_{0} {
    const size_t last = points.size() - 1;
    for (size_t span = 0; span < last; ++span) {
        // The end spans lack a neighbour, so the end point stands in for it.
        const Vec3 before = points[span == 0 ? 0 : span - 1];
        const Vec3 after = points[std::min(span + 2, last)];
        for (int i = 1; i <= kSamplesPerSpan; ++i)
            AddSample(PointOnSpan(before, points[span], points[span + 1], after, float(i) / kSamplesPerSpan));
    }
}

void Spline::AddSample(Vec3 point) {
    const float distance = distances_.back() + glm::distance(samples_.back(), point);
    // Keeps distances strictly rising, so that At never divides by 0.
    if (distance - distances_.back() < kShortestStep)
        return;
    samples_.push_back(point);
    distances_.push_back(distance);
}

Vec3 Spline::At(float share) const {
    if (samples_.size() == 1)
        return samples_.front();
    const float distance = share * distances_.back();
    // The narrowed range keeps `next` from 1 to the last index. With distances 0, 1 and 3, a share
    // of 0.5 is 1.5, so `next` is 2 and t 0.25.
    const size_t next = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float t = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(samples_[next - 1], samples_[next], t);
}

} // namespace Quorvane
