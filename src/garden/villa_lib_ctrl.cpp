#include "garden/villa_lib_ctrl.h"

#include "garden/trees/villa_item_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(VillaLibCtrl);

void VillaLibCtrl::Startup() {
    // UNBUILT
}

void VillaLibCtrl::DataInitial() {
    // UNBUILT
}

void VillaLibCtrl::BirdDataRoll() {
    // UNBUILT
}

void VillaLibCtrl::SetupTrees() {
    // UNBUILT
}

void VillaLibCtrl::TreeInit(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void VillaLibCtrl::UpdateBirdJades(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void VillaLibCtrl::PlayUpEffect(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

Ref<Node> VillaLibCtrl::FindBirdJades(const PVillaFairyTree& /*row*/) const {
    return {}; // UNBUILT
}

bool VillaLibCtrl::GetTreeUnlockRedPoint() const {
    return {}; // UNBUILT
}

bool VillaLibCtrl::GetTreeGrowRedPoint() const {
    return {}; // UNBUILT
}

bool VillaLibCtrl::GetBirdRedPoint() const {
    return {}; // UNBUILT
}

void VillaLibCtrl::OnClick() {
    // UNBUILT
}

void VillaLibCtrl::OnCreate() {
    // UNBUILT
}

void VillaLibCtrl::OnEnable() {
    // UNBUILT
}

void VillaLibCtrl::OnDisable() {
    // UNBUILT
}

void VillaLibCtrl::Update() {
    // UNBUILT
}

void VillaLibCtrl::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void VillaLibCtrl::HandleFingerTap(const Finger& /*finger*/) {
    // UNBUILT
}

Ref<VillaItemCtrl> VillaLibCtrl::SlotOf(const PVillaFairyTree& /*row*/) const {
    return {}; // UNBUILT
}

} // namespace Quorvane
