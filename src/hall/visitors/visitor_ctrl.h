#pragma once

#include <vector>

#include "foundation/bases/fsm.h"
#include "foundation/walkers/guest.h"

namespace Quorvane {

class ExhibitionTableCtrl;

/// A visitor of the hall, who admires up to two tables and leaves a coin at each.
class VisitorCtrl final : public Guest {
public:
    /// Makes a visitor of a figure, with a pace of its own.
    static void SendIn(Node& figure, int expand);

    void Init(float walkingSpeed, int street);

    /// Nothing once the plan is used up.
    Ref<ExhibitionTableCtrl> GetNextTable();
    void GiveGold(ExhibitionTableCtrl& ctrl);
    /// May drop something for each running festival.
    void GiveSpecialGift(ExhibitionTableCtrl& ctrl);

    FSM<VisitorCtrl> fsm{*this};
    std::vector<Ref<ExhibitionTableCtrl>> visitQueue;
    int expand = 0; ///< 1 for the extended street, whose rooms are then the only ones that it visits.

private:
    void Update() override { fsm.Update(); }
    void WalkPause() override;
    void WalkResume() override;
    void SetVisitQueue();

    int visitQueueIndex = -1;
};

} // namespace Quorvane
