/*
 * Runs a customer's visit as three states: walking to a random seat, waiting there in the shop's
 * VisitQueue, then paying and walking out. A cashier finds the customer in the queue by
 * targetArrow and calls Ask, which sets RewardFinished and so shortens the wait.
 */
#include "dig/shop/shop_visitor_ctrl.h"

#include "dig/shop/dig_shop_ctrl.h"
#include "dig/shop/shop_casher_ctrl.h"
#include "hall/arrow.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr int kMostCoinsAtCashier = 9;
constexpr float kCoinReach = 0.75f;
constexpr float kDurationBeforeLeave = 1;
constexpr float kPatienceSeconds = 120;

/// Pays, served or not, and walks back to the street.
class LeaveShopState final : public IFSMState<ShopVisitorCtrl> {
    void Enter(ShopVisitorCtrl& customer) override {
        customer.GiveGold();
        customer.WalkToStreet(0);
        // PlayThank removes a served customer from the queue. An unserved one has to do it here,
        // or a cashier would still find and serve somebody who has left.
        if (!customer.RewardFinished)
            std::erase(DigShopCtrl::Instance().VisitQueue, Ref<ShopVisitorCtrl>(&customer));
    }

    void Execute(ShopVisitorCtrl& customer) override {
        if (customer.reachedEndOfPath)
            customer.Hide();
    }
};

/// Waits at the seat.
class ShopRewardState final : public IFSMState<ShopVisitorCtrl> {
    void Enter(ShopVisitorCtrl& customer) override { DigShopCtrl::Instance().AddToVisitQueue(&customer); }

    void Execute(ShopVisitorCtrl& customer) override {
        (customer.RewardFinished ? leaveTime : maxWaitTime) += Time::Delta();
        if (leaveTime > kDurationBeforeLeave || maxWaitTime > kPatienceSeconds)
            customer.fsm.ChangeState<LeaveShopState>();
    }

    float leaveTime = 0;   ///< Since being served.
    float maxWaitTime = 0; ///< Spent unserved.
};

/// Strolls to any seat, whoever else is there.
class MoveDigShopState final : public IFSMState<ShopVisitorCtrl> {
    void Enter(ShopVisitorCtrl& customer) override {
        const Ref<ShopCasherCtrl> casher = DigShopCtrl::Instance().GetRandomCasher();
        // The chosen cashier needs at least one seat, so its Init must have run before customers
        // come.
        customer.SetTargetArrow(casher, Random::Pick(casher->SeatList));
    }

    void Execute(ShopVisitorCtrl& customer) override {
        if (customer.reachedEndOfPath)
            customer.fsm.ChangeState<ShopRewardState>();
        else
            customer.Dawdle();
    }

    void Exit(ShopVisitorCtrl& customer) override { customer.ResetDawdling(); }
};

} // namespace

void ShopVisitorCtrl::Init(float walkingSpeed) {
    Admit(walkingSpeed);
    fsm.ChangeState<MoveDigShopState>();
}

// The seat is what the cashier's search matches, and the cashier's id later decides where the coin
// drops.
void ShopVisitorCtrl::SetTargetArrow(Ref<ShopCasherCtrl> chosenCasher, Ref<Arrow> arrow) {
    casher = chosenCasher;
    targetArrow = arrow;
    WalkTo(*arrow);
}

void ShopVisitorCtrl::Ask(Ref<ShopCasherCtrl> server) {
    // The routine runs on the cashier, whose target it clears, and not on the customer, who is
    // soon hidden.
    server->StartRoutine(server->PlayThank());
    RewardFinished = true;
}

void ShopVisitorCtrl::GiveGold() {
    // Throws if the cashier's id has no entry in the dictionary.
    DropCoin(DigShopCtrl::Instance().AwardGoldTransDict.at(casher->cashId), kMostCoinsAtCashier, kCoinReach);
}

} // namespace Quorvane
