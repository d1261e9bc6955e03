#include "rewards/gifts/special_gift_icon.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_SpecialGiftIcon);

void UI_SpecialGiftIcon::Init() {
    // UNBUILT
}

} // namespace Quorvane
