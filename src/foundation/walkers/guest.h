#pragma once

#include "foundation/walkers/path_follower.h"

namespace Quorvane {

class EntityPoll;

/// How many figures visitors come in: the templates "Visitor_1" and up.
inline constexpr int kVisitorModels = 8;

/// A random visitor's figure, which stands at `position` among the hall's walkers. It comes from `pool`, if one is
/// given.
Ref<Node> NewGuestFigure(Vec3 position, EntityPoll* pool = nullptr);

/// A paying guest of the hall, an activity hall or the shop, who strolls in, leaves a coin and goes. Each kind adds its
/// own states.
class Guest : public PathFollower {
public:
    /// The guests of all kinds who are about.
    static int TotalVisit();

    /// A frame of the way in, on which the guest now and then stops for a few seconds, but never just short of the
    /// seat.
    void Dawdle();
    /// Starts the wait for the next such stop afresh.
    void ResetDawdling() { walkElapsed = 0; }

protected:
    /// Sets the pace, and counts the guest from now until it is destroyed.
    void Admit(float walkingSpeed);

    /// Throws a coin up to `reach` to either side, unless `mostCoins` lie under `anchor` already. True when the player
    /// has seen one fall.
    bool DropCoin(Ref<Node> anchor, int mostCoins, float reach);
    /// Throws something that lies at the guest's feet.
    void Toss(Ref<Node> thing, float reach) const;

    virtual void WalkPause() { paused = true; }
    virtual void WalkResume() { paused = false; }

    void OnDestroy() override;

private:
    Routine StandAbout();

    float walkElapsed = 0;
    bool admitted_ = false;
};

} // namespace Quorvane
