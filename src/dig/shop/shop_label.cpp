#include "dig/shop/shop_label.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_DigShopHeaderCtrl);

void UI_DigShopHeaderCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
