/*
 * Alternates a bot between visiting seats and resting once its work time exceeds maxWorkTime. Each
 * state sets a destination on entry and then polls reachedEndOfPath. The work clock lives on the
 * bot, so it runs on from table to table.
 */
#include "hall/bots/sweep_bot_states.h"

#include "hall/rooms/exhibition_room_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/core/time.h"

namespace Quorvane {

void SweepBotMoveState::Enter(SweepBotCtrl& bot) {
    bot.UpdateMaxWorkTime();
    tableCtrl = bot.GetNextTable();
    if (tableCtrl)
        bot.WalkTo(*tableCtrl->botSeats.at(seatIndex));
}

void SweepBotMoveState::Execute(SweepBotCtrl& bot) {
    if (!tableCtrl)
        return;
    bot.workDeltaTime += Time::Delta();
    // Tested before arrival, so the bot may break off halfway to a seat.
    if (bot.workDeltaTime > bot.maxWorkTime) {
        bot.workDeltaTime = 0;
        return bot.fsm.ChangeState<SweepBotIdleState>(tableCtrl->roomCtrl->BotSleepSlot);
    }
    if (!bot.reachedEndOfPath)
        return;
    if (++seatIndex < tableCtrl->botSeats.size())
        bot.WalkTo(*tableCtrl->botSeats[seatIndex]);
    else
        bot.fsm.ChangeState<SweepBotMoveState>();
}

void SweepBotIdleState::Enter(SweepBotCtrl& bot) {
    bot.MoveDestination(arrow->GetNode(), Vec2(0));
}

void SweepBotIdleState::Execute(SweepBotCtrl& bot) {
    if (!reached && bot.reachedEndOfPath) {
        reached = true;
        bot.Sleep();
    }
    idleTime += Time::Delta();
    // Without the test of reached, a bot still driving unpaused would count as woken.
    const bool woken = reached && !bot.paused;
    if (woken || idleTime > bot.maxIdleTime)
        bot.fsm.ChangeState<SweepBotMoveState>();
}

} // namespace Quorvane
