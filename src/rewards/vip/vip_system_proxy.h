#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/bases/component_singleton.h"
#include "rewards/records/vip_records.h"
#include "rewards/vip/vip_tasks.h"

namespace Quorvane {

/// VIP levels, which are earned by playing and grant lasting perks.
class VipSystemProxy final : public ProxyBase<VipSystemProxy> {
public:
    /// The keys of a VIP row's `rewards`.
    enum Perk { kHelpStones = 1, kOfflinePercent = 2, kSpeedUpSeconds = 3, kSweeperSeconds = 4 };

    void Startup() override;

    /// Reports progress.
    void CheckVipSystem(UVipSystem::EType type, int added);

    /// Whether VIP is switched on and its book is built.
    bool VipSyatemState() const;

    /// The value of a Perk; 0 for a player who does not have it.
    int VipSystemRewards(int key) const;

    /// Makes the current level claimable once all its tasks are complete.
    void CurrentVipLevelStatus();

    /// The progress of a level's task of the type `key`.
    int CheckHandleProgress(int key, int level) const;

    /// Takes the perks of the current level, in place of all earlier ones, and moves on to the next.
    void ClaimCurrentLevel();

    /// The ongoing tasks of a type, of every level, in the book's order.
    const std::vector<std::shared_ptr<UVipSystem>>& FindMissionByHandle(UVipSystem::EType type);

    static int HighestLevel();

private:
    std::map<int, std::unique_ptr<IVipSystemHandle>> _missionHandleMap;
    std::vector<std::shared_ptr<UVipSystem>> CurrentVipSyetemList;
    int gameVip = 0;
};

} // namespace Quorvane
