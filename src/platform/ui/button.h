#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/widget.h"

namespace Quorvane {

/// What buttons and toggles share. It is hit through the images on and below its node.
class Pressable : public Widget, public PressHandler, public ClickHandler {
public:
    void Prepare(Painter& painter) override;
    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override;

    /// While false it ignores taps, but still keeps them from what lies behind it.
    bool interactable = true;
    /// Whether it sinks when pressed and greys out when it is not interactable. A backdrop does neither.
    bool feedback = true;

    COMPONENT_FIELDS(Widget, interactable, feedback)

protected:
    virtual void OnTapped() = 0;
    /// Shows whether it can be used.
    virtual void PrepareLook(Painter& painter);

private:
    bool pressed_ = false;
};

/// Something to tap.
class Button final : public Pressable {
public:
    /// Does what a tap does, whether or not it is interactable.
    void Click();

    Event<> clicked;
    /// Shown by the node's image while the button is not interactable; without one the button is darkened. To look
    /// disabled and still take taps, make this the image's `overrideSprite`.
    std::shared_ptr<Sprite> disabledSprite;
    /// A template's own handler: a click first sends `message` to `target`, or to its own node.
    std::string message;
    Ref<Node> target;

    COMPONENT_FIELDS(Pressable, disabledSprite, message, target)

private:
    void OnTapped() override { Click(); }
    void PrepareLook(Painter& painter) override;
};

} // namespace Quorvane
