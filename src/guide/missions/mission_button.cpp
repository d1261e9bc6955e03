#include "guide/missions/mission_button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ExhibitionNoviceMissionBtnCtrl);

void UI_ExhibitionNoviceMissionBtnCtrl::UpdateUI() {
    // UNBUILT
}

} // namespace Quorvane
