/*
 * Derives a node's size and local position from its parent's rectangle, using anchors as fractions
 * of it plus fixed offsets. Changes that can affect the size go through Place, which passes them
 * down the tree.
 */
#include "platform/scene/layout_rect.h"

namespace Quorvane {

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

void LayoutRect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place();
}

void LayoutRect::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_)
        return;
    anchoredPosition_ = position;
    Node& node = GetNode();
    // Moving leaves the size alone, so the children need no new placing.
    node.localPosition_ = Vec3(AnchorPoint() + anchoredPosition_, node.localPosition_.z);
    node.MarkWorldStale();
}

void LayoutRect::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta_)
        return;
    sizeDelta_ = delta;
    Place();
}

void LayoutRect::SetSize(Vec2 size) {
    // The reverse of the sum in Place: under a parent 200 wide with anchors 0 and 0.5, a width of
    // 150 needs a delta of 50.
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

void LayoutRect::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    sizeDelta_ = -Vec2(left + right, top + bottom);
    // With margins of 10 left and 20 right and a pivot of 0.5, the delta is -30 and the position
    // 10 - 15 = -5.
    anchoredPosition_ = Vec2(left, bottom) + sizeDelta_ * pivot_;
    Place();
}

Rect LayoutRect::ParentRect() const {
    const Node* parent = GetNode().parent_;
    return parent && parent->layout_ ? parent->layout_->LocalRect() : Rect{};
}

Vec2 LayoutRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void LayoutRect::Place() {
    Node& node = GetNode();
    size_ = ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    node.localPosition_ = Vec3(AnchorPoint() + anchoredPosition_, node.localPosition_.z);
    node.MarkWorldStale();
    // Children come last, as they measure themselves against this rectangle.
    for (const auto& child : node.children_) {
        if (child->layout_)
            child->layout_->Place();
    }
}

void LayoutRect::FollowNode() {
    // Takes over a position set on the node itself, so that the next Place does not undo it.
    anchoredPosition_ = Vec2(GetNode().localPosition_) - AnchorPoint();
}

} // namespace Quorvane
