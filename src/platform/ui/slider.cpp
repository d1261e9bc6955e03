#include "platform/ui/slider.h"

namespace Quorvane {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    // Written so that the 0 / 0 of an empty goal reads as the lower end.
    value_ = value > minValue ? std::min(value, maxValue) : minValue;
    const float share = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fill)
        fill->fillAmount = share;
    if (handle)
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

} // namespace Quorvane
