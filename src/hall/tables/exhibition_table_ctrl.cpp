#include "hall/tables/exhibition_table_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionTableCtrl);

void ExhibitionTableCtrl::UpdateTable() {
    // UNBUILT
}

void ExhibitionTableCtrl::UpdateRepairStatus() {
    // UNBUILT
}

void ExhibitionTableCtrl::OnTableClick() {
    // UNBUILT
}

void ExhibitionTableCtrl::OnUnlockTableClick() {
    // UNBUILT
}

} // namespace Quorvane
