#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

struct Finger;

/// The base of what one finger drags from anywhere on the screen. While enabled, it adds up the finger's movement, from
/// which a subclass decides whether the drag is meant for it.
class FingerDrag : public Component {
public:
    /// The scaled movement after which a drag may begin.
    float DragThreshold = 10;

    /// The angle from the vertical that parts upright drags from sideways ones.
    float DesiredAngle = 45;

    COMPONENT_FIELDS(Component, DragThreshold, DesiredAngle)

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnPress() {}
    /// In each frame in which exactly one finger is down.
    virtual void OnHold(const Finger& finger) = 0;
    virtual void OnRelease() = 0;

    /// Ends the drag as if the finger were lifted.
    void Release();

    bool IsPressed() const { return running; }
    bool HasMovedEnough() const { return glm::length(delta) >= DragThreshold; }
    bool IsUpright() const { return DegreesFromVertical() <= DesiredAngle; }
    bool IsSideways() const { return DegreesFromVertical() >= DesiredAngle; }

    /// This frame's movement on the screen, averaged over all fingers.
    static Vec2 MeanFingerMovement();

private:
    void HandeFingerDown(const Finger&);
    void HandleFingerSet(const Finger&);
    void HandleFingerUp(const Finger&) { Release(); }
    float DegreesFromVertical() const;

    Vec2 delta{0};
    bool running = false;
};

} // namespace Quorvane
