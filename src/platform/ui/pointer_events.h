#pragma once

#include <vector>

#include "platform/input/finger.h"
#include "platform/scene/component.h"

// A component hears fingers on its node, and on all below it, by also deriving from these interfaces. An event goes to
// the nearest node at or above the widget that was hit that has an enabled component with the event's interface.
namespace Quorvane {

/// The finger: `position`, `startPosition` where it was pressed, and `Delta()`.
using PointerEvent = Finger;

class ClickHandler {
public:
    /// The finger came down and went up on this node, and began no drag in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Always follows, wherever the finger is and even if the node has been hidden; early when the finger begins to
    /// drag another node.
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    /// In each frame in which the finger moves, from that of `OnBeginDrag` on.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Always follows `OnBeginDrag`, even if the node has been hidden.
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    ~DragHandler() = default;
};

/// Hands an event to each enabled component of a node that has the interface, which is how a drag is forwarded:
/// `SendPointer(target, &DragHandler::OnDrag, event)`. Nothing happens when the node has gone.
template <class Handler>
void SendPointer(Ref<Node> node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!node)
        return;
    std::vector<Ref<Component>> components;
    for (const auto& component : node->ComponentList())
        components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->IsEnabled())
            Guarded("pointer event", [&] { (handler->*method)(event); });
    }
}

/// The node that an event of this interface goes to when `hit` is hit.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> hit) {
    for (; hit; hit = hit->Parent()) {
        for (const auto& component : hit->ComponentList()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get()))
                return hit;
        }
    }
    return {};
}

} // namespace Quorvane
