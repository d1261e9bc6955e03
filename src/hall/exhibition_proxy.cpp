#include "hall/exhibition_proxy.h"

namespace Quorvane {

void ExhibitionProxy::ChangeCurrency(int /*type*/, int /*add*/) {
    // UNBUILT
}

int ExhibitionProxy::GetCurrencyCount(int /*type*/) const {
    return {}; // UNBUILT
}

void ExhibitionProxy::CurrencyIcon(int /*type*/, Image& /*image*/) const {
    // UNBUILT
}

void ExhibitionProxy::PickupGold(int /*addNum*/) {
    // UNBUILT
}

void ExhibitionProxy::AdvAddCoin(int /*added*/) {
    // UNBUILT
}

void ExhibitionProxy::PickupGift(int /*addNum*/, const PSpecialGift& /*pSpecialGift*/) {
    // UNBUILT
}

void ExhibitionProxy::TicketLevelUp(bool /*adv*/) {
    // UNBUILT
}

void ExhibitionProxy::VisitorLevelUp(bool /*adv*/) {
    // UNBUILT
}

void ExhibitionProxy::TorchLevelUp(bool /*adv*/) {
    // UNBUILT
}

void ExhibitionProxy::TourBusLevelUp(bool /*adv*/) {
    // UNBUILT
}

void ExhibitionProxy::RealTorchLevelUp(bool /*adv*/) {
    // UNBUILT
}

void ExhibitionProxy::SweepBotLevelUp() {
    // UNBUILT
}

bool ExhibitionProxy::UnlockTable(const PExhibitionTable* /*pTable*/, bool /*buyAdv*/) {
    return {}; // UNBUILT
}

void ExhibitionProxy::SetJade(UJade& /*uJade*/) {
    // UNBUILT
}

void ExhibitionProxy::StartTourBus() {
    // UNBUILT
}

} // namespace Quorvane
