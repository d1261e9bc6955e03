#include "garden/windows/villa_growing_detail_window.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_VillaGrowingDetailLogic);
REGISTER_COMPONENT(UI_SpeedItem);
REGISTER_COMPONENT(VillaGrowingDetailProxy);

void UI_VillaGrowingDetail::Init() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::SetInterestNotify() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::Ready() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::Update() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::ShowTree(const PVillaFairyTree& /*row*/) {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::ShowNextBird() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::UpdateGrowingPrice() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::OnGrowing() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::UpdateProgress() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::BuildSpeedItems() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::ShowBird() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::UpdateBirdTime() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::OnBirdAdv() {
    // UNBUILT
}

void UI_VillaGrowingDetailLogic::OnBirdDetail() {
    // UNBUILT
}

Routine UI_VillaGrowingDetailLogic::HideUpEffect() {
    co_return; // UNBUILT
}

void UI_SpeedItem::Init(std::shared_ptr<UVillaTree> /*tree*/, std::array<std::string, 3> /*speedDate*/, int /*index*/) {
    // UNBUILT
}

void UI_SpeedItem::SpeedTimes(int /*index*/) {
    // UNBUILT
}

void UI_SpeedItem::CurrencyTextState() {
    // UNBUILT
}

void UI_SpeedItem::CurrencyState() {
    // UNBUILT
}

void UI_SpeedItem::AdvButtonStat() {
    // UNBUILT
}

void UI_SpeedItem::OnClickButton() {
    // UNBUILT
}

void UI_SpeedItem::SpeedAdvTime() {
    // UNBUILT
}

void UI_SpeedItem::ExchangedDate() {
    // UNBUILT
}

void UI_SpeedItem::OnCreate() {
    // UNBUILT
}

void UI_SpeedItem::OnDestroy() {
    // UNBUILT
}

void UI_SpeedItem::Update() {
    // UNBUILT
}

bool UI_SpeedItem::IsAdv() const {
    return {}; // UNBUILT
}

int UI_SpeedItem::Currency() const {
    return {}; // UNBUILT
}

int UI_SpeedItem::Price() const {
    return {}; // UNBUILT
}

int UI_SpeedItem::UsesADay() const {
    return {}; // UNBUILT
}

} // namespace Quorvane
