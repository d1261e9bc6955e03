#include "hall_windows/gold_buff/gold_buff_button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitGoldX2AdvCtrl);

void UI_ExhibitGoldX2AdvCtrl::Init() {
    // UNBUILT
}

} // namespace Quorvane
