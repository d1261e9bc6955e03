#pragma once

#include "foundation/bases/component_singleton.h"
#include "rewards/records/vip_records.h"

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
    int CheckHandleProgress(int key, int level) const;
};

} // namespace Quorvane
