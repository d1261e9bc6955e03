#include "garden/windows/villa_detail_window.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaDetailLogic);
REGISTER_COMPONENT(VillaDetailProxy);

void UI_VillaDetail::Init() {
    // UNBUILT
}

void UI_VillaDetailLogic::SetInterestNotify() {
    // UNBUILT
}

void UI_VillaDetailLogic::Ready() {
    // UNBUILT
}

void UI_VillaDetailLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UI_VillaDetailLogic::Fill(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void UI_VillaDetailLogic::UpdatePrice(bool /*free*/) {
    // UNBUILT
}

void UI_VillaDetailLogic::BuyForBeginner() {
    // UNBUILT
}

void UI_VillaDetailLogic::OnBuy() {
    // UNBUILT
}

} // namespace Quorvane
