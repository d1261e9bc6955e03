/*
 * Sets clips and tints on the painter ahead of a node's own painting, so that they hold for its
 * subtree, and switches the raising of nodes on and off.
 */
#include "platform/ui/effects.h"

#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace Quorvane {

REGISTER_COMPONENT(Mask);
REGISTER_COMPONENT(OpacityGroup);
REGISTER_COMPONENT(Raised);

namespace {

constexpr int kCutsPerCorner = 7;

} // namespace

Rect Mask::Area() const {
    const Ref<Image> image = GetComponent<Image>();
    return image ? image->FilledRect() : Layout().LocalRect();
}

void Mask::Prepare(Painter& painter) {
    const Rect area = Area();
    painter.ClipTo(area);
    if (radius <= 0)
        return;
    const Vec2 toCornerCentre = area.Size() / 2.0f - radius;
    for (int corner = 0; corner < 4; ++corner) {
        for (int cut = 1; cut <= kCutsPerCorner; ++cut) {
            // A round corner is cut by seven straight tangents. In the first corner they touch at
            // 11.25, 22.5 and so on up to 78.75 degrees.
            const float angle = glm::radians(90.0f * (corner + cut / (kCutsPerCorner + 1.0f)));
            const Vec2 outward(std::cos(angle), std::sin(angle));
            const Vec2 touch = area.Center() + glm::sign(outward) * toCornerCentre + outward * radius;
            // The line runs a quarter turn anticlockwise from `outward`, which puts the middle of
            // the area on its left, the side that is kept.
            painter.ClipLeftOf(touch, touch + Vec2(-outward.y, outward.x) * radius);
        }
    }
}

void OpacityGroup::Prepare(Painter& painter) {
    painter.Tint(kWhite.WithAlpha(Clamp01(alpha)));
}

void Raised::Raise(Node& node, int order) {
    const Ref<Raised> raised = node.GetOrAddComponent<Raised>();
    raised->order = order;
    raised->SetEnabled(true);
}

void Raised::Lower(Node& node) {
    if (const Ref<Raised> raised = node.GetComponent<Raised>())
        raised->SetEnabled(false);
}

} // namespace Quorvane
