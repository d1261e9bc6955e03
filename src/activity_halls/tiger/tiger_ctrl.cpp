#include "activity_halls/tiger/tiger_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(TigerCtrl);

void TigerCtrl::Startup() {
    // UNBUILT
}

} // namespace Quorvane
