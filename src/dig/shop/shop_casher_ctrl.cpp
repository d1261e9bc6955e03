/*
 * Serves the customers in the shop's shared VisitQueue, one at a time for each cashier. An idle
 * cashier looks through its own seats at random intervals, takes the first customer found and
 * calls Ask, which starts PlayThank on the cashier; the end of that routine frees the cashier
 * again.
 */
#include "dig/shop/shop_casher_ctrl.h"

#include <algorithm>

#include "dig/shop/dig_shop_ctrl.h"
#include "dig/shop/shop_visitor_ctrl.h"
#include "hall/arrow.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr int kShortestIdleSeconds = 3;
constexpr int kLongestIdleSeconds = 5;
constexpr float kThankSeconds = 1;

} // namespace

REGISTER_COMPONENT(ShopCasherCtrl);

// Needs visitSeats to be filled already. Only one character is compared, so ids run from 0 to 9.
void ShopCasherCtrl::Init() {
    const std::string idText(1, GetNode().Name().back());
    cashId = ParseInt(idText);
    SeatList.clear();
    for (const Ref<Arrow>& seat : DigShopCtrl::Instance().visitSeats) {
        if (seat->GetNode().Name().ends_with(idText))
            SeatList.push_back(seat);
    }
    animator = GetNode().FindInChildren<Animator>();
}

void ShopCasherCtrl::Update() {
    if (target || Time::Elapsed() <= idleEndTime)
        return;
    idleEndTime = Time::Elapsed() + Random::Range(kShortestIdleSeconds, kLongestIdleSeconds + 1);
    CheckVisitQueue();
}

void ShopCasherCtrl::CheckVisitQueue() {
    const auto& queue = DigShopCtrl::Instance().VisitQueue;
    // Seats come before arrival: a customer at the first seat is served ahead of an earlier one at
    // the second.
    for (const Ref<Arrow>& seat : SeatList) {
        const auto first =
            std::ranges::find_if(queue, [&](const auto& customer) { return customer->targetArrow == seat; });
        if (first != queue.end()) {
            target = *first;
            target->Ask(this);
            return;
        }
    }
}

Routine ShopCasherCtrl::PlayThank() {
    animator->Play("Thank");
    co_await Seconds(kThankSeconds);
    // The customer stays in the queue during the thanks, but the target that is still set keeps
    // Update from serving anyone twice.
    std::erase(DigShopCtrl::Instance().VisitQueue, target);
    target = nullptr;
}

} // namespace Quorvane
