#pragma once

#include <vector>

#include "foundation/bases/fsm.h"
#include "foundation/walkers/path_follower.h"

namespace Quorvane {

class Collider;
class ExhibitionTableCtrl;
struct PSweepBot;

/// A sweeper bot, which rounds the tables of its rooms and collects what it touches, until it needs a sleep.
class SweepBotCtrl final : public PathFollower {
public:
    void Init(const PSweepBot& row);
    void WakeUp();
    void Sleep();

    /// The round has no end. Nothing only when the hall has none of its tables.
    Ref<ExhibitionTableCtrl> GetNextTable();
    /// Takes in the perks as they are now, so that a perk won since the bot was placed counts from its next table.
    void UpdateMaxWorkTime();

    FSM<SweepBotCtrl> fsm{*this};
    const PSweepBot* pSweepBot = nullptr;
    float workDeltaTime = 0; ///< Seconds of work since it last slept.
    int maxWorkTime = 0;
    int maxIdleTime = 0;

private:
    void OnCreate() override;
    void Update() override { fsm.Update(); }
    void Collect(Collider& touched);

    Ref<Node> sleepTranform;
    std::vector<int> visitQueue; ///< Table ids.
    int visitQueueIndex = -1;
};

} // namespace Quorvane
