#include "activity_halls/five_bull/wu_niu_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(WuNiuCtrl);

void WuNiuCtrl::Startup() {
    // UNBUILT
}

} // namespace Quorvane
