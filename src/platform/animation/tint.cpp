/*
 * Gathers pointers to the colours that a node shows, so that the setters can write them directly.
 * The constructor takes the node's own part or, failing that, those of its descendants. Both
 * setters skip a part whose component no longer tests true, because the pointers lead into it.
 */
#include "platform/animation/tint.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/effects.h"
#include "platform/ui/graphic.h"

namespace Quorvane {

Tint::Tint(const Node& node) {
    AddPartOf(node);
    if (parts_.empty()) {
        AddPartsBelow(node);
        return;
    }
    // The node's own colour moves to `initial_` and white stays as the factor, so the setters
    // write absolute values.
    initial_ = std::exchange(parts_.front().factor, kWhite);
}

void Tint::AddPartOf(const Node& node) {
    Part part;
    if (const Ref<Graphic> graphic = node.GetComponent<Graphic>())
        part = {graphic, &graphic->color, &graphic->color.a, graphic->color};
    else if (const Ref<SpriteRenderer> sprite = node.GetComponent<SpriteRenderer>())
        part = {sprite, &sprite->color, &sprite->color.a, sprite->color};
    if (const Ref<OpacityGroup> group = node.GetComponent<OpacityGroup>())
        part = {group, nullptr, &group->alpha, kWhite.WithAlpha(group->alpha)};
    if (part.component)
        parts_.push_back(part);
}

void Tint::AddPartsBelow(const Node& node) {
    for (const auto& child : node.ChildList()) {
        AddPartOf(*child);
        // A group stands for its whole subtree, so the search stops there.
        if (!child->GetComponent<OpacityGroup>())
            AddPartsBelow(*child);
    }
}

void Tint::SetHue(Vec3 hue) const {
    for (const Part& part : parts_) {
        if (part.component && part.color)
            *part.color = (part.factor * Color{hue.r, hue.g, hue.b}).WithAlpha(part.color->a);
    }
}

void Tint::SetAlpha(float alpha) const {
    for (const Part& part : parts_) {
        if (part.component)
            *part.alpha = part.factor.a * Clamp01(alpha);
    }
}

} // namespace Quorvane
