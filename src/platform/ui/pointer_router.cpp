/*
 * Follows each finger from press to release and sends its events to nodes under the canvases. The
 * press, click and drag targets are chosen once, when the finger comes down, and kept by finger id
 * until it goes up. A drag that begins cancels the click and may release the press early. The
 * wheel keeps no such state and looks for a scroll view afresh each time.
 */
#include "platform/ui/pointer_router.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace Quorvane {

PointerRouter::PointerRouter() {
    Input& input = Service<Input>();
    input.uiHitTest = [this](Vec2 point) { return static_cast<bool>(NodeAt(point)); };
    input.fingerDown.Add(this, &PointerRouter::OnFingerDown);
    input.fingerHeld.Add(this, &PointerRouter::OnFingerHeld);
    input.fingerUp.Add(this, &PointerRouter::OnFingerUp);
    input.wheelOverUi.Add(this, &PointerRouter::OnWheel);
}

void PointerRouter::Add(Canvas& canvas) {
    // Put in front before a stable sort, so that among canvases of equal order the latest added is
    // asked first.
    canvases_.insert(canvases_.begin(), canvas);
    std::ranges::stable_sort(canvases_, std::greater{}, [](const Ref<Canvas>& each) { return each->sortingOrder; });
}

void PointerRouter::Remove(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(canvas));
}

Ref<Node> PointerRouter::NodeAt(Vec2 screenPoint) const {
    for (const Ref<Canvas>& canvas : canvases_) {
        if (const Ref<Node> hit = canvas->NodeAt(screenPoint))
            return hit;
    }
    return {};
}

void PointerRouter::OnFingerDown(const Finger& finger) {
    const Ref<Node> hit = NodeAt(finger.position);
    touched.Raise(hit);
    const Targets& targets = targetsByFinger_[finger.id] = {
        FindHandler<PressHandler>(hit), FindHandler<ClickHandler>(hit), FindHandler<DragHandler>(hit)};
    SendPointer(targets.press, &PressHandler::OnPointerDown, finger);
}

void PointerRouter::OnFingerHeld(const Finger& finger) {
    Targets& targets = targetsByFinger_[finger.id];
    // A target hidden during a drag gets no more moves, but OnFingerUp still sends it the end.
    if (!finger.dragged || finger.Delta() == Vec2(0) || !targets.drag || !targets.drag->IsActiveInScene())
        return;
    if (!targets.dragging)
        BeginDrag(targets, finger);
    SendPointer(targets.drag, &DragHandler::OnDrag, finger);
}

void PointerRouter::BeginDrag(Targets& targets, const Finger& finger) {
    targets.dragging = true;
    targets.click = {};
    // Emptying the press target keeps OnFingerUp from releasing it twice. A node that takes both
    // press and drag stays pressed until the finger lifts.
    if (targets.press != targets.drag)
        SendPointer(std::exchange(targets.press, {}), &PressHandler::OnPointerUp, finger);
    SendPointer(targets.drag, &DragHandler::OnBeginDrag, finger);
}

void PointerRouter::OnFingerUp(const Finger& finger) {
    const Targets targets = targetsByFinger_[finger.id];
    targetsByFinger_.erase(finger.id);
    // Decided before the release is sent, because that handler may hide or move what lies under
    // the finger.
    const bool isClick = targets.click && ClickTargetAt(finger.position) == targets.click;
    SendPointer(targets.press, &PressHandler::OnPointerUp, finger);
    if (isClick)
        SendPointer(targets.click, &ClickHandler::OnPointerClick, finger);
    if (targets.dragging)
        SendPointer(targets.drag, &DragHandler::OnEndDrag, finger);
}

void PointerRouter::OnWheel(Vec2 position, float notches) {
    // The wheel moves a page of rows rather than the row under the mouse.
    Ref<ScrollView> chosen;
    for (Ref<Node> node = NodeAt(position); node; node = node->Parent()) {
        const Ref<ScrollView> view = node->GetComponent<ScrollView>();
        // The nearest running view is taken first, then gives way to the nearest vertical one
        // above it if it is not vertical itself.
        if (view && view->IsRunning() && (!chosen || (view->vertical && !chosen->vertical)))
            chosen = view;
    }
    if (chosen)
        chosen->Roll(notches);
}

} // namespace Quorvane
