#pragma once

#include "hall/thieves/thief_ctrl.h"

namespace Quorvane {

/// Sneaks to the chosen table, and turns round there.
class ThiefMoveTableState final : public IFSMState<ThiefCtrl> {
public:
    void Enter(ThiefCtrl& thief) override;
    void Execute(ThiefCtrl& thief) override;
};

/// Stands frozen for a moment after a theft.
class ThiefStealState final : public IFSMState<ThiefCtrl> {
public:
    void Enter(ThiefCtrl& thief) override;
    void Execute(ThiefCtrl& thief) override;
    void Exit(ThiefCtrl& thief) override { thief.Thaw(); }

private:
    double endTime = 0;
};

/// Makes off to the street.
class ThiefLeaveExhibitionState final : public IFSMState<ThiefCtrl> {
public:
    void Enter(ThiefCtrl& thief) override { thief.WalkToStreet(thief.expand); }
    void Execute(ThiefCtrl& thief) override;
};

} // namespace Quorvane
