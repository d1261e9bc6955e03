#include "garden/villa_lib_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(VillaLibCtrl);

void VillaLibCtrl::Startup() {
    // UNBUILT
}

void VillaLibCtrl::OnClick() {
    // UNBUILT
}

} // namespace Quorvane
