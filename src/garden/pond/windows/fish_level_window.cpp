#include "garden/pond/windows/fish_level_window.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaFishLevelLogic);
REGISTER_COMPONENT(UIFishLevelItem);

void UI_VillaFishLevel::Init() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::SetInterestNotify() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::Ready() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UI_VillaFishLevelLogic::Update() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::RefreshProduce() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::RefreshAdGroup() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::RefreshFishList() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::RefreshTripleCountdown() {
    // UNBUILT
}

void UI_VillaFishLevelLogic::OnAdTripleClick() {
    // UNBUILT
}

void UIFishLevelItem::Init(Ref<Node> /*row*/, const PVillaFairyFishLevel& /*kind*/) {
    // UNBUILT
}

void UIFishLevelItem::OnButtonClick() {
    // UNBUILT
}

void UIFishLevelItem::OnCreate() {
    // UNBUILT
}

void UIFishLevelItem::OnDestroy() {
    // UNBUILT
}

void UIFishLevelItem::OnNotify(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UIFishLevelItem::FindParts() {
    // UNBUILT
}

void UIFishLevelItem::DateInit() {
    // UNBUILT
}

void UIFishLevelItem::RefreshDes() {
    // UNBUILT
}

int UIFishLevelItem::PriceEntries() const {
    return {}; // UNBUILT
}

} // namespace Quorvane
