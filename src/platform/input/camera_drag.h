#pragma once

#include "platform/input/glide.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Camera;

/// Lets one finger drag the scene under its node's camera, which glides on a little when let go. The picture is kept
/// inside an area, but only while the player moves or zooms it: the game's own camera moves go where they like.
class CameraDrag final : public Component {
public:
    /// The corners of the area: x and y on the plane z = 0, or with `overGround` x and z on the plane y = 0.
    Vec2 areaMin{-10};
    Vec2 areaMax{10};
    bool overGround = false;

    COMPONENT_FIELDS(Component, areaMin, areaMax, overGround)

private:
    void OnCreate() override;
    void LateUpdate() override;

    /// How far the finger, or its glide, carries the picture across the screen in this frame.
    Vec2 ScreenStep();
    void KeepInArea();
    void MoveBy(Vec2 step);
    /// The point of the plane under a screen point.
    Vec2 PointUnder(Vec2 screenPoint) const;

    Ref<Camera> camera_;
    Glide glide_;
    /// Where this component last left the camera.
    Vec3 leftAt_{0};
    /// For how much longer the area is enforced. A zoom takes a while to settle after its pinch.
    float watchSeconds_ = 0;
};

} // namespace Quorvane
