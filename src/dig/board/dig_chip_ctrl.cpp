#include "dig/board/dig_chip_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(DigChipCtrl);

void DigChipCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
