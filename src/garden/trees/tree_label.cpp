#include "garden/trees/tree_label.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaItemCtrl);

void UI_VillaItemCtrl::Init(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void UI_VillaItemCtrl::OnCreate() {
    // UNBUILT
}

void UI_VillaItemCtrl::OnDestroy() {
    // UNBUILT
}

void UI_VillaItemCtrl::Update() {
    // UNBUILT
}

void UI_VillaItemCtrl::LateUpdate() {
    // UNBUILT
}

void UI_VillaItemCtrl::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UI_VillaItemCtrl::UpdateState(double /*delay*/) {
    // UNBUILT
}

void UI_VillaItemCtrl::UpdateRedpoint() {
    // UNBUILT
}

void UI_VillaItemCtrl::OnOpenDetail() {
    // UNBUILT
}

Routine UI_VillaItemCtrl::SendUpEffect(double /*delay*/) {
    co_return; // UNBUILT
}

Routine UI_VillaItemCtrl::RemoveSelf() {
    co_return; // UNBUILT
}

} // namespace Quorvane
