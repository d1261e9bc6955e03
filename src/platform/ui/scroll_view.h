#pragma once

#include "platform/input/glide.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/widget.h"

namespace Quorvane {

/// Lets a finger slide `content` about within its parent, the viewport. It glides on when let go and springs back
/// from beyond its ends. To scroll from code, set the content's anchored position.
class ScrollView final : public Widget, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    /// Does nothing outside a drag that it has been told of.
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Scrolls by notches of the mouse wheel.
    void Roll(float notches);

    /// Fingers stop anywhere on it, also between its rows.
    bool TakesTap(Vec2 point) const override { return Layout().LocalRect().Contains(point); }

    Ref<LayoutRect> content;
    bool horizontal = false;
    bool vertical = true;

    COMPONENT_FIELDS(Widget, content, horizontal, vertical)

private:
    void OnDisable() override;
    void LateUpdate() override;

    /// 1 on the axes along which it scrolls.
    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// How far the content would lie beyond its ends at an anchored position.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 InViewport(Vec2 screenPoint) const;

    bool dragging_ = false;
    /// From the finger to the content's anchored position.
    Vec2 grip_{0};
    Vec2 lastPosition_{0};
    Glide glide_;
};

} // namespace Quorvane
