#include "dig/shop/dig_shop_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(DigShopCtrl);

void DigShopCtrl::Init() {
    // UNBUILT
}

void DigShopCtrl::CheckUnlock() {
    // UNBUILT
}

} // namespace Quorvane
