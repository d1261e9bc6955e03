#pragma once

#include <memory>

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class SlicedStone;

class UI_AdReturnGold : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_ReturnGoldText;
    Ref<Button> m_CloseBtn;
    Ref<Button> m_AdReturnGoldBtn;
    Ref<Text> m_CountText;
};

/// Offers the booth's ticket back for a video, and leads to the hall once the refund has been claimed.
class UI_AdReturnGoldLogic final : public UI_AdReturnGold {
    void SetInterestNotify() override { mNotificationList = {STONE_OPEN_AD_RETURN_GOLD_WND, COMMON_REWARD_BACK}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;

    void OnAdClick();
    void ReturnToHall();

    Ref<SlicedStone> slicedStone;

    /// Shared with the videos asked for, which may outlast the window: however many there are, a ticket is paid once.
    std::shared_ptr<bool> refunded = std::make_shared<bool>(false);
};

class AdReturnGoldProxy final : public ProxyBase<AdReturnGoldProxy> {};

} // namespace Quorvane
