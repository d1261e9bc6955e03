#pragma once

#include "platform/ui/image.h"

namespace Quorvane {

/// A bar that shows a value between two ends. The player cannot move it.
class Slider final : public Widget {
public:
    float Value() const { return value_; }
    /// Clamps it to the range.
    void SetValue(float value);

    float minValue = 0;
    float maxValue = 1;
    /// The filled image that shows the value.
    Ref<Image> fill;
    /// A marker, if any, that is anchored at the value's share of its parent's width.
    Ref<LayoutRect> handle;

    COMPONENT_FIELDS(Widget, value_, minValue, maxValue, fill, handle)

private:
    void OnCreate() override { SetValue(value_); }

    float value_ = 0;
};

} // namespace Quorvane
