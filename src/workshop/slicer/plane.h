#pragma once

#include "platform/core/math.h"

namespace Quorvane {

enum class SideOfPlane { UP = 0, DOWN = 1, ON = 2 };

/// The plane of a cut. Its normal points to the upper side.
struct Plane {
    static constexpr float kTolerance = 0.0001f;

    Plane(Vec3 point, Vec3 direction) : m_normal(direction), m_dist(glm::dot(direction, point)) {}

    float HeightOf(Vec3 point) const { return glm::dot(m_normal, point) - m_dist; }

    SideOfPlane SideOf(Vec3 point) const {
        const float height = HeightOf(point);
        if (height > kTolerance)
            return SideOfPlane::UP;
        return height < -kTolerance ? SideOfPlane::DOWN : SideOfPlane::ON;
    }

    Vec3 m_normal;
    float m_dist;
};

} // namespace Quorvane
