#pragma once

#include "platform/scene/layout_rect.h"

namespace Quorvane {

class Painter;

/// A component that a canvas asks when it draws and when it looks for what a finger has hit.
/// Points are in the node's own space.
class Widget : public Component {
public:
    static constexpr bool kNeedsLayoutRect = true;

    LayoutRect& Layout() const { return *GetNode().Layout(); }

    /// Changes how its node and all below it are painted. Comes before any `Paint` of the node.
    virtual void Prepare(Painter&) {}
    virtual void Paint(Painter&) {}

    /// Whether a finger at this point stops here.
    virtual bool TakesTap(Vec2) const { return false; }
    /// Whether a finger at this point misses the node and all below it.
    virtual bool HidesFromTap(Vec2) const { return false; }
};

} // namespace Quorvane
