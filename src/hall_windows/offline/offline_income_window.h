#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

/// Pays what the hall has earned without the player.
class OfflineIncomeProxy final : public ProxyBase<OfflineIncomeProxy> {
public:
    void ClaimOfflineIncome(int gold);
};

class UI_OfflineIncome : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_IncomeText;
    Ref<Text> m_IncomeText2;
    Ref<Button> m_AdvClaimBtn;
    Ref<Button> m_ClaimBtn;
};

/// Offers the gold of the time away, plain or doubled for a video. It must open while the save's manager still knows
/// when the player left.
class UI_OfflineIncomeLogic final : public UI_OfflineIncome {
    void SetInterestNotify() override { mNotificationList = {APPLICATION_PAUSE}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnInitContext();

    void OnClaimBtnClick();
    void OnAdvClaimBtnClick();

    int totalGold = 0;
    int MoretotalGold = 0;

    /// What has been credited so far. A video that is on its way shares it, and pays only what is still owed.
    std::shared_ptr<int> paid_ = std::make_shared<int>(0);
};

} // namespace Quorvane
