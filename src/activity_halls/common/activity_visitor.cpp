/*
 * Drives a visitor through three states: walking to a random seat, staying there for a few
 * seconds, then dropping a coin and walking back to the street. Init starts the machine, and
 * Update advances it from then on. The states share the room's VisitQueue, which lists a visitor
 * from the start of the stay until its end and so limits how many new ones the room sends.
 */
#include "activity_halls/common/activity_visitor.h"

#include "activity_halls/five_bull/wu_niu_ctrl.h"
#include "activity_halls/tiger/tiger_ctrl.h"
#include "hall/arrow.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr int kShortestStayTenths = 30;
constexpr int kLongestStayTenths = 79;
constexpr int kMostCoins = 30;
constexpr float kCoinReach = 0.75f;

} // namespace

template <class Design>
class ActivityVisitor<Design>::MoveState final : public IFSMState<ActivityVisitor> {
    void Enter(ActivityVisitor& visitor) override { visitor.WalkTo(*Design::Room::Instance().GetVisitSeat()); }

    void Execute(ActivityVisitor& visitor) override {
        if (visitor.reachedEndOfPath)
            visitor.fsm.template ChangeState<IdleState>();
        else
            visitor.Dawdle();
    }
};

template <class Design>
class ActivityVisitor<Design>::IdleState final : public IFSMState<ActivityVisitor> {
    void Enter(ActivityVisitor& visitor) override {
        // Drawn in tenths of a second, 30 to 79 inclusive, which gives a stay of 3.0 to 7.9
        // seconds.
        duration = Random::Range(kShortestStayTenths, kLongestStayTenths + 1) / 10.0f;
        Design::Room::Instance().VisitQueue.emplace_back(&visitor);
    }

    void Execute(ActivityVisitor& visitor) override {
        idleTime += Time::Delta();
        if (idleTime > duration)
            visitor.fsm.template ChangeState<LeaveState>();
    }

    void Exit(ActivityVisitor& visitor) override {
        // Undoes what Enter added. An entry left behind would go on counting against the room's
        // limit and could keep new visitors away.
        std::erase(Design::Room::Instance().VisitQueue, Ref<Guest>(&visitor));
    }

    float duration = 0;
    float idleTime = 0;
};

template <class Design>
class ActivityVisitor<Design>::LeaveState final : public IFSMState<ActivityVisitor> {
    void Enter(ActivityVisitor& visitor) override {
        // The coin is dropped before the walk begins, while the visitor is still at the seat.
        visitor.GiveGold();
        visitor.WalkToStreet(0);
    }

    void Execute(ActivityVisitor& visitor) override {
        if (visitor.reachedEndOfPath)
            visitor.Hide();
    }
};

template <class Design>
void ActivityVisitor<Design>::Init(float walkingSpeed) {
    // Admit comes first because MoveState sets the visitor walking as soon as it is entered, and
    // the speed has to be handed over by then.
    Admit(walkingSpeed);
    fsm.template ChangeState<MoveState>();
}

template <class Design>
void ActivityVisitor<Design>::GiveGold() {
    DropCoin(Design::Room::Instance().AwardGoldTrans, kMostCoins, kCoinReach);
}

template class ActivityVisitor<FiveBullHall>;
template class ActivityVisitor<TigerHall>;

REGISTER_COMPONENT(WuNiuVisitorCtrl);
REGISTER_COMPONENT(TigerVisitorCtrl);

} // namespace Quorvane
