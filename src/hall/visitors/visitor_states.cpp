/*
 * Moves a visitor round the hall in a loop of walking and paying. MoveTableState gets a table from
 * the visitor and walks to it, then hands it to GiveCoinState, which waits, pays and returns to
 * MoveTableState for another. When no table comes back, LeaveExhibitionState takes the visitor
 * out.
 */
#include "hall/visitors/visitor_states.h"

#include "foundation/notify/ex_notify.h"
#include "foundation/save/user_manager.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kStreetEdge = -14;
constexpr float kShortestStay = 2;
constexpr float kLongestStay = 5;
constexpr size_t kRoomsForGifts = 4;
constexpr int kCrowd = 100;
constexpr int kVanishPercent = 90;

} // namespace

void MoveTableState::Enter(VisitorCtrl& visitor) {
    tableCtrl = visitor.GetNextTable();
    if (!tableCtrl)
        return visitor.fsm.ChangeState<LeaveExhibitionState>();
    visitor.ResetDawdling();
    visitor.WalkTo(*tableCtrl->RandomVisitSeat());
}

void MoveTableState::Execute(VisitorCtrl& visitor) {
    if (visitor.paused)
        return;
    if (!visitor.reachedEndOfPath) {
        // Dawdling waits until the visitor's y is above -14, so the stretch along the street is
        // walked straight through.
        if (visitor.GetNode().Position().y > kStreetEdge)
            visitor.Dawdle();
    } else if (tableCtrl->table && tableCtrl->table->Status == 0) {
        visitor.fsm.ChangeState<GiveCoinState>(tableCtrl);
    } else {
        // A table without a record, or with a Status other than 0, gets no coins: the state is
        // entered anew to fetch another table.
        visitor.fsm.ChangeState<MoveTableState>();
    }
}

void GiveCoinState::Enter(VisitorCtrl& visitor) {
    enterTme = Time::Elapsed();
    stayTime = Random::Range(kShortestStay, kLongestStay);
    if (const auto& table = tableCtrl->table)
        SendNotification(VISITOR_ARRIVE_BOOTH,
                         ArgList{&visitor, tableCtrl->room->ProtoId, table->ProtoId, table->Level});
}

void GiveCoinState::Execute(VisitorCtrl& visitor) {
    // With an entry at 10.0 and a stay of 3.2, payment comes in the first Execute after 13.2.
    if (Time::Elapsed() <= enterTme + stayTime)
        return;
    visitor.GiveGold(*tableCtrl);
    if (Hall().RoomList.size() >= kRoomsForGifts)
        visitor.GiveSpecialGift(*tableCtrl);
    visitor.fsm.ChangeState<MoveTableState>();
    if (const auto& table = tableCtrl->table)
        SendNotification(VISITOR_LEAVE_BOOTH, ArgList{&visitor, tableCtrl->room->ProtoId, table->ProtoId});
}

void LeaveExhibitionState::Enter(VisitorCtrl& visitor) {
    // Up to a count of 100 everyone walks out; from 101 on, a roll below 90 hides the visitor on
    // the spot.
    if (VisitorCtrl::TotalVisit() > kCrowd && Random::Range(0, 100) < kVanishPercent)
        visitor.Hide();
    else
        visitor.WalkToStreet(visitor.expand);
}

void LeaveExhibitionState::Execute(VisitorCtrl& visitor) {
    if (visitor.reachedEndOfPath)
        visitor.Hide();
}

} // namespace Quorvane
