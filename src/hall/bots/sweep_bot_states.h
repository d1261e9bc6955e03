#pragma once

#include "hall/bots/sweep_bot_ctrl.h"

namespace Quorvane {

/// Drives to each bot seat of the next table.
class SweepBotMoveState final : public IFSMState<SweepBotCtrl> {
public:
    void Enter(SweepBotCtrl& bot) override;
    void Execute(SweepBotCtrl& bot) override;

private:
    size_t seatIndex = 0;
    Ref<ExhibitionTableCtrl> tableCtrl;
};

/// Drives to a sleeping place, and sleeps until it is rested or woken. The drive counts as rest.
class SweepBotIdleState final : public IFSMState<SweepBotCtrl> {
public:
    explicit SweepBotIdleState(Ref<Arrow> sleepSlot) : arrow(sleepSlot) {}

    void Enter(SweepBotCtrl& bot) override;
    void Execute(SweepBotCtrl& bot) override;
    void Exit(SweepBotCtrl& bot) override { bot.WakeUp(); }

private:
    Ref<Arrow> arrow;
    bool reached = false;
    float idleTime = 0;
};

} // namespace Quorvane
