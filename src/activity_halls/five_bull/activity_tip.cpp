#include "activity_halls/five_bull/activity_tip.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitionWuNiuActivityTipCtrl);

void UI_ExhibitionWuNiuActivityTipCtrl::Init(std::shared_ptr<URoomActivity>, int) {
    // UNBUILT
}

} // namespace Quorvane
