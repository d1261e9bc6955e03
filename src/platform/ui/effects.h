#pragma once

#include "platform/ui/widget.h"

// Widgets that change how their node and all below it are seen and hit.
namespace Quorvane {

/// Shows, and lets fingers reach, only what lies inside its rectangle; or, when the node has an image with a straight
/// fill, inside the part that is filled.
class Mask final : public Widget {
public:
    void Prepare(Painter& painter) override;
    bool HidesFromTap(Vec2 point) const override { return !Area().Contains(point); }

    /// Rounds the corners of what is shown. Half the side makes a square a disc.
    float radius = 0;

    COMPONENT_FIELDS(Widget, radius)

private:
    Rect Area() const;
};

/// Fades a whole subtree, and can let fingers pass through it.
class OpacityGroup final : public Widget {
public:
    void Prepare(Painter& painter) override;
    bool HidesFromTap(Vec2) const override { return !takesTaps; }

    float alpha = 1;
    bool takesTaps = true;

    COMPONENT_FIELDS(Widget, alpha, takesTaps)
};

/// While enabled, has its subtree drawn after the rest of the canvas and outside every mask. Only the picture
/// changes: what lay over it still takes the taps.
class Raised final : public Widget {
public:
    /// A higher order is drawn later.
    static void Raise(Node& node, int order);
    static void Lower(Node& node);

    int order = 1;

    COMPONENT_FIELDS(Widget, order)
};

} // namespace Quorvane
