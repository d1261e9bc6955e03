#include "hall/buildings/exhibition_fountain_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionFountainCtrl);

void ExhibitionFountainCtrl::Init() {
    // UNBUILT
}

void ExhibitionFountainCtrl::CollectGold() {
    // UNBUILT
}

} // namespace Quorvane
