#include "rewards/gifts/special_gift_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_SpecialGiftCtrl);

void UI_SpecialGiftCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
