/*
 * Dims, greys and shrinks a pressable's picture, and turns a tap into a message and an event.
 * `Prepare` runs before any widget of the node is painted, so what it sets on the painter is in
 * force for the node's images and children.
 */
#include "platform/ui/button.h"

#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace Quorvane {

REGISTER_COMPONENT(Button);

namespace {

/// How much a pressed button's longer side shrinks, so that a wide row sinks no deeper than a small button.
constexpr float kSinkUnits = 18;
constexpr float kDeepestSink = 0.92f;
constexpr Color kPressedTint = Color::Hex(0xE0E0E0);
constexpr Color kDisabledTint = Color::Hex(0xA0A0A0);

} // namespace

void Pressable::Prepare(Painter& painter) {
    if (!feedback)
        return;
    PrepareLook(painter);
    if (pressed_ && interactable) {
        const Rect rect = Layout().LocalRect();
        // A longer side of 300 units scales by 1 - 18 / 300 = 0.94. Below 225 units the floor of
        // 0.92 takes over.
        painter.ScaleAbout(rect.Center(),
                           std::max(kDeepestSink, 1 - kSinkUnits / std::max(rect.Width(), rect.Height())));
        painter.Tint(kPressedTint);
    }
}

void Pressable::PrepareLook(Painter& painter) {
    if (!interactable) {
        painter.Tint(kDisabledTint);
        painter.Grey();
    }
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (interactable)
        OnTapped();
}

void Button::Click() {
    // The message's receiver may destroy this button, so the reference is tested again before the
    // event is raised.
    const Ref<Button> self = this;
    if (!message.empty())
        (target ? *target : GetNode()).Send(message);
    if (self)
        clicked.Raise();
}

void Button::PrepareLook(Painter& painter) {
    const Ref<Image> image = disabledSprite ? GetComponent<Image>() : nullptr;
    if (!image) {
        Pressable::PrepareLook(painter);
        return;
    }
    if (!interactable)
        image->PaintOnceWith(disabledSprite);
    if (!interactable || image->ShownSprite() == disabledSprite)
        painter.Grey();
}

} // namespace Quorvane
