#pragma once

#include <map>
#include <vector>

#include "platform/ui/pointer_events.h"

namespace Quorvane {

class Canvas;

/// The service that turns fingers into the presses, clicks and drags of widgets.
class PointerRouter final : public Object {
public:
    PointerRouter();

    /// The frontmost widget that takes a tap at a screen point; nothing when the tap would reach the scene.
    Ref<Node> NodeAt(Vec2 screenPoint) const;
    /// The node that a tap there would click, such as the button whose picture is hit.
    Ref<Node> ClickTargetAt(Vec2 screenPoint) const { return FindHandler<ClickHandler>(NodeAt(screenPoint)); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

    /// Raised before anything is pressed, with what was hit, if anything.
    Event<Ref<Node>> touched;

private:
    /// Who hears of one finger.
    struct Targets {
        Ref<Node> press;
        Ref<Node> click;
        Ref<Node> drag;
        bool dragging = false;
    };

    void OnFingerDown(const Finger& finger);
    void OnFingerHeld(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void OnWheel(Vec2 position, float notches);
    void BeginDrag(Targets& targets, const Finger& finger);

    std::vector<Ref<Canvas>> canvases_;
    std::map<int, Targets> targetsByFinger_;
};

} // namespace Quorvane
