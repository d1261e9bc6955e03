#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_VillaOfflineIncome : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_IncomeText;
    Ref<Text> m_IncomeText2;
    Ref<Button> m_AdvClaimBtn;
    Ref<Button> m_ClaimBtn;
};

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
