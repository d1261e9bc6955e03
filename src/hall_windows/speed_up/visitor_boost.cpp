#include "hall_windows/speed_up/visitor_boost.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitSpeedUpCtrl);

void UI_ExhibitSpeedUpCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
