#include "garden/trees/villa_item_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(VillaItemCtrl);

void VillaItemCtrl::Init(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void VillaItemCtrl::UpdateTreeJades() {
    // UNBUILT
}

void VillaItemCtrl::UpdateBirdJades() {
    // UNBUILT
}

void VillaItemCtrl::BirdAttribute(const PVillaRuiniao& /*row*/) {
    // UNBUILT
}

void VillaItemCtrl::PlayUpEffect() {
    // UNBUILT
}

void VillaItemCtrl::OnClick() {
    // UNBUILT
}

void VillaItemCtrl::OnCreate() {
    // UNBUILT
}

void VillaItemCtrl::RemoveBird() {
    // UNBUILT
}

} // namespace Quorvane
