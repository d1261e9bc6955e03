/*
 * Shares one drag between two nested scroll views. Both hear its start, as the direction is not
 * yet known; the first clear movement picks one and ends the drag for the other. Later moves go
 * only to the one picked, and the end goes to both.
 */
#include "foundation/ui/scroll_adapter.h"

#include "platform/ui/scroll_view.h"

namespace Quorvane {
namespace {

/// The cosine of the widest angle that still counts as sideways.
constexpr float kSidewaysTolerance = 0.9f;

} // namespace

REGISTER_COMPONENT(UI_ScrollAdapter);

Ref<ScrollView> UI_ScrollAdapter::Child() const {
    return GetNode().FindInParents<ScrollView>();
}

Ref<ScrollView> UI_ScrollAdapter::Parent() const {
    // The search starts above the inner view, so it cannot find that one again.
    return Child()->GetNode().Parent()->FindInParents<ScrollView>();
}

void UI_ScrollAdapter::OnBeginDrag(const PointerEvent& event) {
    m_Current = Direction::None;
    Parent()->OnBeginDrag(event);
    Child()->OnBeginDrag(event);
}

void UI_ScrollAdapter::OnDrag(const PointerEvent& event) {
    if (m_Current == Direction::None)
        ChooseDirection(event);
    if (m_Current != Direction::None)
        (m_Current == Direction::X ? Child() : Parent())->OnDrag(event);
}

void UI_ScrollAdapter::ChooseDirection(const PointerEvent& event) {
    const Vec2 travel = event.position - event.startPosition;
    // Too short a travel gives no reliable direction, and a zero one cannot be normalized.
    if (SquaredLength(travel) <= 1)
        return;
    // A travel of (9, 4) gives 0.914 and is sideways; (2, 1) gives 0.894 and is not.
    const bool isSideways = std::abs(Normalized(travel).x) >= kSidewaysTolerance;
    m_Current = isSideways ? Direction::X : Direction::Y;
    (isSideways ? Parent() : Child())->OnEndDrag(event);
}

void UI_ScrollAdapter::OnEndDrag(const PointerEvent& event) {
    m_Current = Direction::None;
    Parent()->OnEndDrag(event);
    Child()->OnEndDrag(event);
}

} // namespace Quorvane
