#include "hall/exhibition_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(ExhibitionCtrl);

void ExhibitionCtrl::InitExhibition() {
    // UNBUILT
}

void ExhibitionCtrl::PickupGold(Ref<Node> /*hitTrans*/, bool /*click*/) {
    // UNBUILT
}

Ref<Node> ExhibitionCtrl::RandomStreetPoint(int /*expand*/) const {
    return {}; // UNBUILT
}

void ExhibitionCtrl::SetDoorState() {
    // UNBUILT
}

} // namespace Quorvane
