#pragma once

#include <optional>

#include "foundation/bases/component_singleton.h"
#include "hall/records/building_records.h"

namespace Quorvane {

/// The life of a building skin: unlocked, bought, delivered, put on.
class BuildingDetailProxy final : public ProxyBase<BuildingDetailProxy> {
public:
    /// The skin that the museum itself wears from the start.
    static constexpr int kFirstHallSkin = 96;

    void Startup() override;
    void CheckUnlockBuildingSkin();

    void Buy(UBuildingSkin& buildingSkin);
    void DiamondBuy(UBuildingSkin& buildingSkin);
    void QuickDelive(UBuildingSkin& buildingSkin);
    void Use(UBuildingSkin& buildingSkin);
    void FocusBuilding(const UBuildingSkin& buildingSkin);

    /// Null for a building that wears none.
    static const PBuildingSkin* SkinInUse(int buildingId);

    /// Grants a skin as a reward: delivered at once, without its stars.
    void ExchangeUnlock_Buy(const PBuildingSkin& pBuildingSkin);

    /// Whether a skin is marked as new, on one side of the street or on either.
    bool HasRedpoint(std::optional<int> expand = {}) const;
    void ResetRedpoint(int protoId);

private:
    void Update() override { CheckDeliveState(); }
    void InitZhantingSkin();
    void CheckDeliveState();
};

} // namespace Quorvane
