#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Quorvane {

class ScrollView;

/// Goes on the content of a scroll view that lies inside another. A sideways drag scrolls the inner view;
/// any other, the outer one.
class UI_ScrollAdapter final : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    enum class Direction { None, X, Y };

    Ref<ScrollView> Child() const;
    Ref<ScrollView> Parent() const;
    void ChooseDirection(const PointerEvent& event);

    Direction m_Current = Direction::None;
};

} // namespace Quorvane
