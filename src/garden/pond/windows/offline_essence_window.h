#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/windows/absence_income_view.h"

namespace Quorvane {

class UI_VillaOfflineIncome : public AbsenceIncomeView {};

/// Offers the essence that the garden made while the player was away, or twice as much for a video.
class UI_VillaOfflineIncomeLogic final : public UI_VillaOfflineIncome {
    void Ready() override;
    void OnClaim();
    void OnAdvClaim();

    int totalEssence = 0;
    int MoretotalEssence = 0;
};

/// Pays the garden's offline essence.
class VillaOfflineIncomeProxy final : public ProxyBase<VillaOfflineIncomeProxy> {
public:
    void ClaimOfflineIncome(int essence);
};

/// The essence of `minutes` away: what the hall would have earned in gold, VIP bonus included.
int OfflineEssenceOf(int minutes);

} // namespace Quorvane
