#include "activity_halls/five_bull/wu_niu_lib_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(WuNiuLibCtrl);

void WuNiuLibCtrl::Startup() {
    // UNBUILT
}

void WuNiuLibCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
