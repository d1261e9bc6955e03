#include "guide/window/cycle_target_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_CycleTargetCtrl);

void UI_CycleTargetCtrl::SetDragTarget(Ref<Node> dragged) {
    target = dragged;
    GetNode().Find("Image")->SetActive(false);
}

void UI_CycleTargetCtrl::OnBeginDrag(const PointerEvent& event) {
    drag_ = event;
    Forward(&DragHandler::OnBeginDrag, event);
}

void UI_CycleTargetCtrl::OnDrag(const PointerEvent& event) {
    if (!drag_)
        return;
    drag_ = event;
    Forward(&DragHandler::OnDrag, event);
}

void UI_CycleTargetCtrl::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(drag_, std::nullopt))
        Forward(&DragHandler::OnEndDrag, event);
}

void UI_CycleTargetCtrl::OnDisable() {
    // The step ends, and the circle with it, while the finger is still down. A target that never heard the end of its
    // drag would refuse the next one.
    if (drag_)
        OnEndDrag(PointerEvent(*drag_));
}

void UI_CycleTargetCtrl::Forward(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    // Also to a receiver that is disabled.
    if (DragHandler* receiver = target ? target->FindComponent<DragHandler>() : nullptr)
        (receiver->*method)(event);
}

} // namespace Quorvane
