#include "garden/pond/fish_pond_tower.h"

#include <string>

namespace Quorvane {

REGISTER_COMPONENT(FishPondTowerCtrl);
REGISTER_COMPONENT(FishPondTowerHeadCtrl);

void FishPondTowerCtrl::RefreshFishFoodEssenceTime() {
    // UNBUILT
}

void FishPondTowerCtrl::PlayUpEffect() {
    // UNBUILT
}

void FishPondTowerCtrl::OnCreate() {
    // UNBUILT
}

void FishPondTowerCtrl::OnStart() {
    // UNBUILT
}

void FishPondTowerCtrl::OnDestroy() {
    // UNBUILT
}

void FishPondTowerCtrl::OnNotify(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void FishPondTowerHeadCtrl::RefreshFishFoodEssenceTime() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::RefreshTime() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::OnCreate() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::OnStart() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::OnDestroy() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::Update() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::LateUpdate() {
    // UNBUILT
}

void FishPondTowerHeadCtrl::OnNotify(const NotifyArgs& /*args*/) {
    // UNBUILT
}

float FishPondTowerHeadCtrl::RemainingSeconds() const {
    return {}; // UNBUILT
}

std::string FeedingTimeText(double /*remainingSeconds*/) {
    return {}; // UNBUILT
}

} // namespace Quorvane
