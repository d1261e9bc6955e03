#pragma once

#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/shape_2d.h"

namespace Quorvane {

/// A flat collider, in the plane of its node's world z.
class Collider2D : public Collider {
public:
    virtual Shape2D WorldShape() const = 0;

    /// Whether it overlaps another collider on one of the layers, right now.
    bool IsTouching(LayerMask layers) const;

    Vec2 offset{0};

    COMPONENT_FIELDS(Collider, offset)

private:
    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider2D final : public Collider2D {
public:
    Shape2D WorldShape() const override { return Shape2D::Box(GetNode().LocalToWorld(), offset, size); }

    Vec2 size{1};

    COMPONENT_FIELDS(Collider2D, size)
};

class CircleCollider2D final : public Collider2D {
public:
    Shape2D WorldShape() const override;

    float radius = 0.5f;

    COMPONENT_FIELDS(Collider2D, radius)
};

namespace Physics2D {

/// The nearest collider under a camera's ray. Of those equally near, the one whose sprite has the higher sorting
/// layer and order wins, and after that the smaller one: a coin beats its table.
Ref<Collider2D> Pick(const Ray& ray, LayerMask layers);

/// Oldest first.
std::vector<Ref<Collider2D>> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

} // namespace Physics2D
} // namespace Quorvane
