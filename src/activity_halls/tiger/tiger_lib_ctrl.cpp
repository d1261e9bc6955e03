#include "activity_halls/tiger/tiger_lib_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(TigerLibCtrl);

void TigerLibCtrl::Startup() {
    // UNBUILT
}

void TigerLibCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
