#pragma once

#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace Quorvane {

class RenderTexture;

/// Looks along its node's forward axis and draws while it is enabled. Its conversions work when it is disabled too.
/// Screen points are in `Screen` units from the bottom left.
class Camera final : public Component {
public:
    /// The result's z is the point's distance before the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    /// The point's z is the wanted distance before the camera.
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;
    /// The world point in a node's XY plane that lies under a screen point; none when the plane is not before it.
    std::optional<Vec3> ScreenToPlane(Vec2 point, const Node& plane) const;
    /// Half the width and height of what it sees at a distance.
    Vec2 HalfExtentAt(float distance) const;

    /// The size of its target, or of the screen.
    Vec2 PictureSize() const;
    Mat4 View() const;
    Mat4 Projection() const;
    bool Clears() const { return clears && !overlay; }

    bool orthographic = false;
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    /// Half the picture's height, in world units.
    float orthographicSize = 5;
    float nearClip = 0.05f;
    float farClip = 1000;
    /// A camera of greater depth draws later.
    float depth = 0;
    /// Draws over the picture of whichever cameras are on, as the windows' camera does.
    bool overlay = false;
    bool clears = true;
    Color background = kBlack;
    LayerMask cullingMask = LayerMask::All();
    /// Where it draws in place of the screen.
    std::shared_ptr<RenderTexture> target;

    COMPONENT_FIELDS(Component, orthographic, fieldOfView, orthographicSize, nearClip, farClip, depth, overlay, clears,
                     background, cullingMask)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvane
