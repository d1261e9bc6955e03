#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Space is left-handed: x right, y up, z into the screen. Angles are in degrees.
namespace Quorvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A whole number brought within the ends of int.
constexpr int SaturatedInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Counts may be as large as an int holds, so arithmetic on them stops at its ends where it would overflow.
constexpr int SaturatedSum(int left, int right) {
    return SaturatedInt(std::int64_t{left} + right);
}
constexpr int SaturatedProduct(int left, int right) {
    return SaturatedInt(std::int64_t{left} * right);
}
/// The whole part of a real number, brought within the ends of int. Not a number is 0: it compares false with both
/// ends, so clamping alone would pass it on to a cast that is undefined for it.
inline int TruncatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), double{Limits::min()}, double{Limits::max()}));
}

/// Red, green, blue and opacity, each from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// An upright rectangle between its bottom-left and top-right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The point at `t` between `from` and `to`; `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

Color Lerp(const Color& from, const Color& to, float t);

/// The nearest whole number; a half goes to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// A step of at most `maxDistance` that ends exactly on `to` once it is in reach. For floats and vectors.
template <class T>
T MoveTowards(const T& from, const T& to, float maxDistance) {
    const float distance = glm::length(to - from);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// `value / divisor` for each axis, and 0 where the divisor is 0.
Vec3 DivideOrZero(Vec3 value, Vec3 divisor);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}

/// The angles of `FromEuler`, each from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The shortest turn from one direction to another. Opposite directions give half a turn, about x where that serves.
Quat FromToRotation(Vec3 from, Vec3 to);

/// The rotation whose z axis is `forward` and whose y axis is as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

} // namespace Quorvane
