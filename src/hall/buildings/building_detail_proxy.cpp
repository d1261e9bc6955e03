#include "hall/buildings/building_detail_proxy.h"

namespace Quorvane {

void BuildingDetailProxy::Startup() {
    // UNBUILT
}

void BuildingDetailProxy::CheckUnlockBuildingSkin() {
    // UNBUILT
}

void BuildingDetailProxy::Buy(UBuildingSkin& /*buildingSkin*/) {
    // UNBUILT
}

void BuildingDetailProxy::DiamondBuy(UBuildingSkin& /*buildingSkin*/) {
    // UNBUILT
}

void BuildingDetailProxy::QuickDelive(UBuildingSkin& /*buildingSkin*/) {
    // UNBUILT
}

void BuildingDetailProxy::Use(UBuildingSkin& /*buildingSkin*/) {
    // UNBUILT
}

void BuildingDetailProxy::FocusBuilding(const UBuildingSkin& /*buildingSkin*/) {
    // UNBUILT
}

void BuildingDetailProxy::ExchangeUnlock_Buy(const PBuildingSkin& /*pBuildingSkin*/) {
    // UNBUILT
}

bool BuildingDetailProxy::HasRedpoint(std::optional<int> /*expand*/) const {
    return {}; // UNBUILT
}

void BuildingDetailProxy::ResetRedpoint(int /*protoId*/) {
    // UNBUILT
}

} // namespace Quorvane
