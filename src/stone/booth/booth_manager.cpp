#include "stone/booth/booth_manager.h"

namespace Quorvane {

void BoothManager::Startup() {
    // UNBUILT
}

void BoothManager::Init(int /*id*/, int /*cost*/) {
    // UNBUILT
}

void BoothManager::QuitBooth() {
    // UNBUILT
}

RolledStone BoothManager::RandStoneFun() {
    return {}; // UNBUILT
}

void BoothManager::SetHaveCore(const UStone& /*coreStone*/, int /*iHaveCoreJMJIndex*/) {
    // UNBUILT
}

void BoothManager::SetHaveStoneCore() {
    // UNBUILT
}

Ref<StoneItemCtrl> BoothManager::CurrentStoneCtrl() const {
    return {}; // UNBUILT
}

std::shared_ptr<UStone> BoothManager::CurrentUStone() const {
    return {}; // UNBUILT
}

Ref<Node> BoothManager::GetSlot() const {
    return {}; // UNBUILT
}

bool BoothManager::IsHaveCoreJMJIndex() const {
    return {}; // UNBUILT
}

float BoothManager::PowerFillAmout() const {
    return {}; // UNBUILT
}

} // namespace Quorvane
