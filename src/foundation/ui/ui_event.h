/*
 * Turns the pointer interfaces that a component must implement into plain callback members, so
 * that code can listen to a widget without a component class of its own. Each event goes straight
 * to the callback of its kind.
 */
#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace Quorvane {

/// Hands a widget's pointer events to callbacks.
class UIEvent final : public Component, public ClickHandler, public PressHandler, public DragHandler {
public:
    using Callback = std::function<void(const PointerEvent&)>;

    // Repeated calls for one node share a component, and with it the callbacks. The node must not
    // be null.
    static Ref<UIEvent> Get(Ref<Node> obj) { return obj->GetOrAddComponent<UIEvent>(); }

    void OnPointerClick(const PointerEvent& event) override { CallIfSet(OnPointerClickCallBack, event); }
    void OnPointerDown(const PointerEvent& event) override { CallIfSet(OnPointerDownCallBack, event); }
    void OnPointerUp(const PointerEvent& event) override { CallIfSet(OnPointerUpCallBack, event); }
    void OnBeginDrag(const PointerEvent& event) override { CallIfSet(OnBeginDragCallBack, event); }
    void OnDrag(const PointerEvent& event) override { CallIfSet(OnDragCallBack, event); }
    void OnEndDrag(const PointerEvent& event) override { CallIfSet(OnEndDragCallBack, event); }

    // Each kind has one slot: assigning replaces the earlier callback, and an empty slot ignores
    // the event.
    Callback OnPointerClickCallBack;
    Callback OnPointerDownCallBack;
    Callback OnPointerUpCallBack;
    Callback OnBeginDragCallBack;
    Callback OnDragCallBack;
    Callback OnEndDragCallBack;
};

} // namespace Quorvane
