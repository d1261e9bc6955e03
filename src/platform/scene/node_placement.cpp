/*
 * Works out where nodes are in the world from their local placement. Setters change the local
 * values and mark the matrices of the subtree as stale, and a matrix is rebuilt when it is next
 * read. World setters turn their value into the parent's space and go through the local ones, so
 * the marking happens in one place.
 */
#include "platform/scene/layout_rect.h"
#include "platform/scene/node.h"

namespace Quorvane {

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkWorldStale();
    if (layout_)
        layout_->FollowNode();
}

void Node::SetLocalRotation(Quat rotation) {
    // Kept at unit length, since `ToLocal` and `SetRotation` use the conjugate as the inverse,
    // which holds for unit quaternions only.
    localRotation_ = glm::normalize(rotation);
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkWorldStale();
}

Quat Node::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 Node::Scale() const {
    return parent_ ? parent_->Scale() * localScale_ : localScale_;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // Undoes the parent's rotation first, so that `Rotation`, which puts it in front again, gives
    // back `rotation`.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

// Undoes the placements from the top down, in each the position, then the rotation, then the
// scale. Under a parent at x 10 with scale 2 and no rotation, world x 16 becomes (16 - 10) / 2 =
// 3.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Node::MarkWorldStale() {
    // Nothing below a stale node can be fresh, since refreshing a node refreshes its ancestors first.
    if (worldIsStale_)
        return;
    worldIsStale_ = true;
    for (const auto& child : children_)
        child->MarkWorldStale();
}

void Node::RefreshWorld() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    // The columns are the scaled axes and the position, so a point is scaled, then turned, then
    // moved.
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldIsStale_ = false;
}

} // namespace Quorvane
