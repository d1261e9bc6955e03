/*
 * Colour, vector and rotation helpers over glm, taking and giving angles in degrees. `FromEuler`
 * turns about z first, then x, then y, and `ToEuler` reads the same order back from the matrix
 * columns, so the two must change together. Directions that leave a rotation undetermined get
 * branches of their own.
 */
#include "platform/core/math.h"

namespace Quorvane {
namespace {

constexpr float kParallel = 0.99999f;

float WrappedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding leaves some angles a hair below zero; they are zero, not 360.
    return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    const auto divide = [&](int axis) { return divisor[axis] == 0 ? 0 : value[axis] / divisor[axis]; };
    return {divide(0), divide(1), divide(2)};
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float pitchSine = std::clamp(-axes[2].y, -1.0f, 1.0f);
    const float pitch = WrappedDegrees(std::asin(pitchSine));
    // Within about 0.26 degrees of straight up or down, yaw and roll turn about the same axis, so
    // the whole turn is given to yaw.
    if (std::abs(pitchSine) > kParallel)
        return {pitch, WrappedDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, WrappedDegrees(std::atan2(axes[2].x, axes[2].z)), WrappedDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions the quaternion below shrinks to zero and cannot be normalized, so
    // this makes a half turn about an axis perpendicular to `from`.
    if (cosine < -kParallel) {
        const Vec3 preferred = std::abs(from.x) < 0.9f ? kRight : kUp;
        return AngleAxis(180, preferred - from * glm::dot(preferred, from));
    }
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` there is no sideways direction to build on.
    if (right == Vec3(0))
        return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

} // namespace Quorvane
