#pragma once

#include <vector>

#include "foundation/bases/fsm.h"
#include "foundation/walkers/path_follower.h"

namespace Quorvane {

class ExhibitionTableCtrl;
class Skeleton;
class ThiefProducerCtrl;
class UI_ThiefHpBarCtrl;

/// A thief, who sneaks to and fro between the first and the last table and steals the coins on his way, until he has
/// enough or the player has tapped him away.
class ThiefCtrl final : public PathFollower {
public:
    /// The table that he is making for: the last, or the first.
    enum class PathType { Big, Small };

    /// The tables of one street that are worth his while.
    static std::vector<Ref<ExhibitionTableCtrl>> TemptingTables(int expand);
    /// The gold at which he has enough.
    static int TargetAmount();

    void Init(int street);
    void OnClick();
    bool CheckStealGold() const { return stealGoldCount >= TargetAmount(); }

    /// The table that he has chosen, once; after that nothing until he chooses again.
    Ref<ExhibitionTableCtrl> GetNextTable() { return std::exchange(nextTable_, nullptr); }
    /// Chooses the table at the other end, or at the same end again. False when there is none.
    bool ChangeVisitQueue();
    bool resetVisitQueue();

    /// A pause puts his next theft off by as long.
    void SetPauseMove(bool pause) override;
    bool IsPauseMove() const { return paused; }
    /// Holds him in mid-stride, and lets him go on.
    void Freeze();
    void Thaw();
    void Hide() override;

    FSM<ThiefCtrl> fsm{*this};
    int expand = 0;
    int stealGoldCount = 0;
    int curHp = 0;
    int maxHp = 0;
    Ref<UI_ThiefHpBarCtrl> hpBarCtrl;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    void StealGold();
    void Die();
    void Vanish();
    void PlayShouAnim();
    void PlayHitVFX();
    void PlayDeadVFX();
    void PlayStealVFX();

    Ref<ThiefProducerCtrl> producer_;
    Ref<Skeleton> SkeketonAni; ///< The hand that asks for a tap.
    Ref<Node> vfx;
    PathType curPathType = PathType::Big;
    Ref<ExhibitionTableCtrl> nextTable_;
    int stealTimeInterval = 0;
    double nextStealTime = 0;
    double startPausedTime = 0;
};

} // namespace Quorvane
