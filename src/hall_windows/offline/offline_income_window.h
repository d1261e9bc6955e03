#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/windows/absence_income_view.h"

namespace Quorvane {

/// Pays what the hall has earned without the player.
class OfflineIncomeProxy final : public ProxyBase<OfflineIncomeProxy> {
public:
    void ClaimOfflineIncome(int gold);
};

class UI_OfflineIncome : public AbsenceIncomeView {};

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
