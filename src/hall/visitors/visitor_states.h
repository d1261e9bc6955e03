#pragma once

#include "hall/visitors/visitor_ctrl.h"

namespace Quorvane {

/// Strolls to a seat at the next table of the plan.
class MoveTableState final : public IFSMState<VisitorCtrl> {
public:
    void Enter(VisitorCtrl& visitor) override;
    void Execute(VisitorCtrl& visitor) override;

private:
    Ref<ExhibitionTableCtrl> tableCtrl;
};

/// Admires a table for a few seconds, and then pays.
class GiveCoinState final : public IFSMState<VisitorCtrl> {
public:
    explicit GiveCoinState(Ref<ExhibitionTableCtrl> table) : tableCtrl(table) {}

    void Enter(VisitorCtrl& visitor) override;
    void Execute(VisitorCtrl& visitor) override;

    Ref<ExhibitionTableCtrl> tableCtrl;

private:
    double enterTme = 0;
    float stayTime = 0;
};

/// Walks back to the street. From a crowded hall most just vanish.
class LeaveExhibitionState final : public IFSMState<VisitorCtrl> {
public:
    void Enter(VisitorCtrl& visitor) override;
    void Execute(VisitorCtrl& visitor) override;
};

} // namespace Quorvane
