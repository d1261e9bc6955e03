#include "hall_windows/speed_up/hold_to_speed.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_AExhibitSpeedUpCtrl);

void UI_AExhibitSpeedUpCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
