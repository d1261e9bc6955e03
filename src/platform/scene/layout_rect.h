#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// A rectangle anchored in that of its node's parent. It is always up to date, also while inactive, and it stays in
/// step with the node's local position whichever of the two is set.
///
/// The anchors are shares of the parent's rectangle. The size is the distance between them plus the size delta, and the
/// pivot, a share of the rectangle itself, lies `AnchoredPosition` away from the same share between the anchors.
class LayoutRect final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }

    /// Leaves the anchors as they are.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, size_.y}); }

    /// Fills the parent but for these margins.
    void Stretch(float left, float top, float right, float bottom);

    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }

    COMPONENT_FIELDS(Component, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_, size_)

private:
    friend class Node;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    /// Moves the node, and the children, to where the anchors put them.
    void Place();

    /// Takes the anchored position from where the node has been put.
    void FollowNode();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 size_{100};
};

} // namespace Quorvane
