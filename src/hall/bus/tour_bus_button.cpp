#include "hall/bus/tour_bus_button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitTourBusCtrl);

void UI_ExhibitTourBusCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
