#pragma once

#include "platform/physics/shape_2d.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// A box on the ground that shapes the walkers' paths for as long as it is enabled on an active node, so a door opens
/// by hiding its obstacle. It is read where it stands when one of them is switched on or off, and is not followed.
class WalkShape : public Component {
public:
    Shape2D WorldShape() const { return Shape2D::Box(GetNode().LocalToWorld(), offset, size); }
    virtual bool IsObstacle() const = 0;

    Vec2 offset{0};
    Vec2 size{1};

    COMPONENT_FIELDS(Component, offset, size)

private:
    void OnEnable() final;
    void OnDisable() final;
};

/// Ground that feet may stand on. Areas that touch or overlap are one piece of ground.
class WalkArea final : public WalkShape {
    bool IsObstacle() const override { return false; }
};

/// Takes its box out of every area.
class WalkObstacle final : public WalkShape {
    bool IsObstacle() const override { return true; }
};

} // namespace Quorvane
