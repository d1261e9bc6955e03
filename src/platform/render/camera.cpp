/*
 * Converts between the world and the picture, and builds the matrices that drawing uses. Both
 * directions go through the camera's own space, where z is the distance ahead, and share
 * `HalfExtentAt`, so perspective and orthographic cameras need no separate paths. While enabled,
 * the camera is registered with the `Stage`.
 */
#include "platform/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/services.h"
#include "platform/render/screen.h"
#include "platform/render/stage.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace Quorvane {
namespace {

constexpr float kTiny = 1e-6f;

} // namespace

REGISTER_COMPONENT(Camera);

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    // The conjugate undoes a unit rotation. The node's scale plays no part.
    const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // A point level with the camera would make a perspective extent zero and divide by it.
    const Vec2 halfExtent = HalfExtentAt(std::abs(local.z) < kTiny ? kTiny : local.z);
    return Vec3((Vec2(local) / halfExtent + 1.0f) * 0.5f * PictureSize(), local.z);
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Vec3 local((Vec2(point) / PictureSize() * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(Vec3(point, nearClip));
    // Going through two points suits both projections: orthographic rays come out parallel,
    // perspective ones spread.
    return {origin, glm::normalize(ScreenToWorld(Vec3(point, farClip)) - origin)};
}

std::optional<Vec3> Camera::ScreenToPlane(Vec2 point, const Node& plane) const {
    const Ray ray = ScreenToRay(point);
    const Vec3 normal = plane.Forward();
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < kTiny)
        return std::nullopt;
    // Measured from the near plane, so a plane crossed before that gives none.
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / approach;
    if (distance < 0)
        return std::nullopt;
    return ray.At(distance);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and a distance of 10, half the height is 10 * tan(30°), about 5.77.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    const Vec2 picture = PictureSize();
    return Vec2(picture.x / picture.y, 1) * halfHeight;
}

Mat4 Camera::View() const {
    // The point is moved first and turned afterwards.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtentAt(nearClip);
    // Left-handed, with z growing forwards, and depth from -1 to 1 as GL has it by default.
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClip, farClip);
}

void Camera::OnEnable() {
    Service<Stage>().Add(*this);
}

void Camera::OnDisable() {
    Service<Stage>().Remove(*this);
}

Vec2 Camera::PictureSize() const {
    return target ? Vec2(target->Width(), target->Height()) : Screen::Size();
}

} // namespace Quorvane
