#include "hall/bus/tour_bus_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(TourBusCtrl);

void TourBusCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
