#include "hall/visitors/vistor_producer_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(VistorProducerCtrl);

void VistorProducerCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
