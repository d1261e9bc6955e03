#pragma once

#include "platform/ui/widget.h"

namespace Quorvane {

/// A widget that is seen.
class Graphic : public Widget {
public:
    bool TakesTap(Vec2 point) const override {
        const Rect rect = Layout().LocalRect();
        return takesTaps && Rect{rect.min - tapMargin, rect.max + tapMargin}.Contains(point);
    }

    Color color = kWhite;
    /// Whether fingers stop at its rectangle, however transparent it is. Images do unless told otherwise, texts do not.
    bool takesTaps = false;
    /// How far beyond its rectangle it takes them, so that a small picture can be a large target.
    Vec2 tapMargin{0};

    COMPONENT_FIELDS(Widget, color, takesTaps, tapMargin)
};

} // namespace Quorvane
