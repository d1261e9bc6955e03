#include "platform/ui/scroll_view.h"

#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layouts.h"

namespace Quorvane {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpringRate = 14;
/// Nearer to its end than this, the content is put on it.
constexpr float kSpringRest = 0.5f;
/// The share of a pull beyond the end that the content does not follow.
constexpr float kPullResistance = 0.65f;
constexpr float kUnitsPerNotch = 140;

} // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsRunning())
        return;
    dragging_ = true;
    lastPosition_ = content->AnchoredPosition();
    grip_ = lastPosition_ - InViewport(event.lastPosition);
    glide_.Stop();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content)
        return;
    const Vec2 pulledTo = glm::mix(content->AnchoredPosition(), InViewport(event.position) + grip_, Axes());
    content->SetAnchoredPosition(pulledTo - Overshoot(pulledTo) * kPullResistance);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::Roll(float notches) {
    if (!content)
        return;
    const Vec2 rolledTo =
        content->AnchoredPosition() + (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kUnitsPerNotch;
    content->SetAnchoredPosition(rolledTo - Overshoot(rolledTo));
    glide_.Stop();
}

void ScrollView::OnDisable() {
    dragging_ = false;
    glide_.Stop();
}

void ScrollView::LateUpdate() {
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    Vec2 position = content->AnchoredPosition();
    if (dragging_) {
        glide_.Follow(position - std::exchange(lastPosition_, position), seconds);
        return;
    }
    // The content's size has to be right before it is judged to lie beyond its end.
    Arranger::ArrangeNow(content->GetNode());
    position += glide_.Coast(seconds, Overshoot(position) == Vec2(0) ? kFriction : kFrictionBeyondEnd);
    // From where the glide has carried it: a long frame's glide may take it past its end, and the spring of that frame
    // brings it back.
    const Vec2 overshoot = Overshoot(position);
    position -= overshoot * (glm::length(overshoot) < kSpringRest ? 1 : 1 - std::exp(-kSpringRate * seconds));
    if (position != content->AnchoredPosition())
        content->SetAnchoredPosition(position);
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = content->GetNode().Parent()->Layout()->LocalRect();
    // Content that is smaller than the view rests against the side that its pivot names.
    const Vec2 size = glm::max(content->Size(), view.Size());
    const Vec2 pivot = Vec2(content->GetNode().LocalPosition()) + position - content->AnchoredPosition();
    const Vec2 corner = pivot - content->Pivot() * size;
    return (corner - glm::clamp(corner, view.min + (view.Size() - size), view.min)) * Axes();
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
    return GetNode().FindInParents<Canvas>()->ToLocal(screenPoint, *content->GetNode().Parent()).value_or(Vec2(0));
}

} // namespace Quorvane
