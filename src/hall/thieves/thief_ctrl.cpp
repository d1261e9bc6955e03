#include "hall/thieves/thief_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ThiefCtrl);

void ThiefCtrl::OnClick() {
    // UNBUILT
}

} // namespace Quorvane
