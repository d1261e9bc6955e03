#include "hall/thieves/thief_producer_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ThiefProducerCtrl);

void ThiefProducerCtrl::Startup() {
    // UNBUILT
}

} // namespace Quorvane
