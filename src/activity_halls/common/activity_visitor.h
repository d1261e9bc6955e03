#pragma once

#include "activity_halls/common/hall_designs.h"
#include "foundation/bases/fsm.h"
#include "foundation/walkers/guest.h"

namespace Quorvane {

/// A visitor of an activity hall, who walks to one of its seats, stays a little, leaves a coin and goes.
template <class Design>
class ActivityVisitor final : public Guest {
public:
    class MoveState;
    class IdleState;
    class LeaveState;

    void Init(float walkingSpeed);
    void GiveGold();

    FSM<ActivityVisitor> fsm{*this};

private:
    void Update() override { fsm.Update(); }
};

using WuNiuVisitorCtrl = ActivityVisitor<FiveBullHall>;
using MoveWuNiuState = WuNiuVisitorCtrl::MoveState;
using WuNiuIdleState = WuNiuVisitorCtrl::IdleState;
using LeaveWuNiuState = WuNiuVisitorCtrl::LeaveState;

using TigerVisitorCtrl = ActivityVisitor<TigerHall>;
using MoveTigerState = TigerVisitorCtrl::MoveState;
using TigerIdleState = TigerVisitorCtrl::IdleState;
using LeaveTigerState = TigerVisitorCtrl::LeaveState;

} // namespace Quorvane
