/*
 * Moves a thief between walking, standing frozen after a theft, and leaving. A walk that ends
 * leads to the other end of the hall, until he has enough gold or no table is left; then he walks
 * to the street and is removed.
 */
#include "hall/thieves/thief_states.h"

#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kTheftSeconds = 2;

} // namespace

void ThiefMoveTableState::Enter(ThiefCtrl& thief) {
    if (const Ref<ExhibitionTableCtrl> tableCtrl = thief.GetNextTable())
        thief.WalkTo(*tableCtrl->RandomVisitSeat());
    else if (!thief.CheckStealGold() && thief.ChangeVisitQueue())
        thief.fsm.ChangeState<ThiefMoveTableState>();
    else
        thief.fsm.ChangeState<ThiefLeaveExhibitionState>();
}

void ThiefMoveTableState::Execute(ThiefCtrl& thief) {
    // Entering again finds the chosen table already taken, so he turns round or leaves.
    if (!thief.paused && thief.reachedEndOfPath)
        Enter(thief);
}

void ThiefStealState::Enter(ThiefCtrl& thief) {
    endTime = Time::Elapsed() + kTheftSeconds;
    thief.Freeze();
}

void ThiefStealState::Execute(ThiefCtrl& thief) {
    if (Time::Elapsed() <= endTime)
        return;
    // The theft broke off his walk, so he chooses again at the same end instead of turning round.
    if (!thief.CheckStealGold() && thief.resetVisitQueue())
        thief.fsm.ChangeState<ThiefMoveTableState>();
    else
        thief.fsm.ChangeState<ThiefLeaveExhibitionState>();
}

void ThiefLeaveExhibitionState::Execute(ThiefCtrl& thief) {
    if (!thief.paused && thief.reachedEndOfPath)
        thief.Hide();
}

} // namespace Quorvane
