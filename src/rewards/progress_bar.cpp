/*
 * Caps the amount at the target before drawing, so 7 of 5 reads "5/5"; a target of 0 fills the bar
 * instead of dividing by zero.
 */
#include "rewards/progress_bar.h"

#include "platform/core/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quorvane {

bool ShowProgress(const Node& row, int amount, int target) {
    const int shown = std::min(amount, target);
    row.Find<Image>("Progress/Fill")->fillAmount = target > 0 ? static_cast<float>(shown) / target : 1;
    row.Find<Text>("Progress/Text")->SetText(Format("{0}/{1}", shown, target));
    return shown == target;
}

} // namespace Quorvane
