#include "garden/pond/windows/offline_essence_window.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaOfflineIncomeLogic);

void UI_VillaOfflineIncome::Init() {
    // UNBUILT
}

void UI_VillaOfflineIncomeLogic::Ready() {
    // UNBUILT
}

void UI_VillaOfflineIncomeLogic::OnClaim() {
    // UNBUILT
}

void UI_VillaOfflineIncomeLogic::OnAdvClaim() {
    // UNBUILT
}

void VillaOfflineIncomeProxy::ClaimOfflineIncome(int /*essence*/) {
    // UNBUILT
}

int OfflineEssenceOf(int /*minutes*/) {
    return {}; // UNBUILT
}

} // namespace Quorvane
