/*
 * Keeps enabled 2D colliders in the contact system's flat set and answers queries by going through
 * that set, filtered by layer. Shapes are computed from the nodes at each query, so a moved node
 * counts at once.
 */
#include "platform/physics/collider_2d.h"

#include <tuple>

#include "platform/physics/contact_system.h"
#include "platform/render/drawable.h"

namespace Quorvane {
namespace {

constexpr float kSameDistance = 1e-3f;

template <class Visit>
void ForEachOn(LayerMask layers, Visit visit) {
    Service<ContactSystem>().flat.ForEach([&](Collider2D& collider) {
        if (layers.Contains(collider.GetNode().GetLayer()))
            visit(collider);
    });
}

// Compared from left to right: sorting layer, then order, then area. The area is negated so that
// the smaller shape wins, as -2 is greater than -5.
auto Prominence(const Collider2D& collider) {
    const Ref<Sorted> picture = collider.GetNode().FindInChildren<Sorted>();
    return std::tuple(picture ? picture->sortingLayer : SortingLayer::Default, picture ? picture->sortingOrder : 0,
                      -collider.WorldShape().Area());
}

} // namespace

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);

void Collider2D::OnEnable() {
    Service<ContactSystem>().flat.Join(*this);
}

void Collider2D::OnDisable() {
    Service<ContactSystem>().flat.Leave(*this);
}

bool Collider2D::IsTouching(LayerMask layers) const {
    const Shape2D shape = WorldShape();
    bool touching = false;
    ForEachOn(layers, [&](const Collider2D& other) {
        // The visit cannot be cut short, so the flag spares the remaining overlap tests.
        touching = touching || (&other != this && shape.Overlaps(other.WorldShape()));
    });
    return touching;
}

Shape2D CircleCollider2D::WorldShape() const {
    const Shape2D square = Shape2D::Box(GetNode().LocalToWorld(), offset, Vec2(2 * radius));
    // A circle stays a circle under uneven scaling and takes the larger side: radius 1 scaled by 2
    // and 3 gives 3.
    return Shape2D::Circle(square.centre, std::max(glm::length(square.halfX), glm::length(square.halfY)));
}

Ref<Collider2D> Physics2D::Pick(const Ray& ray, LayerMask layers) {
    // Such a ray runs parallel to the colliders' planes, and the division below would fail.
    if (ray.direction.z == 0)
        return {};
    Ref<Collider2D> best;
    float nearest = 0;
    ForEachOn(layers, [&](Collider2D& collider) {
        // How far along the ray the collider's plane lies: from z -10 with direction z 2, a
        // collider at z 0 is at 5. A negative result lies behind the origin.
        const float distance = (collider.GetNode().Position().z - ray.origin.z) / ray.direction.z;
        if (distance < 0 || !collider.WorldShape().Contains(ray.At(distance)))
            return;
        const bool tied = best && std::abs(distance - nearest) < kSameDistance;
        // Prominence decides only between near-equal distances. With >= the collider visited later
        // wins a full tie.
        if (tied ? Prominence(collider) >= Prominence(*best) : !best || distance < nearest) {
            best = collider;
            nearest = distance;
        }
    });
    return best;
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const Shape2D circle = Shape2D::Circle(centre, radius);
    std::vector<Ref<Collider2D>> found;
    ForEachOn(layers, [&](Collider2D& collider) {
        if (circle.Overlaps(collider.WorldShape()))
            found.emplace_back(collider);
    });
    return found;
}

} // namespace Quorvane
