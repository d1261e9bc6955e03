#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_SetUpRewards : public UIBase {
protected:
    void Init() override;

    Ref<Button> m_CloseBtn;
    Ref<Node> m_zhanchuIma;
    Ref<Node> m_LingQuText;
    Ref<Node> m_ZuanSIma;
    Ref<Button> m_Btn;
};

/// Offers diamonds for allowing tracking in the system's settings. Only phones of another make ever open it.
class UI_SetUpRewardsLogic final : public UI_SetUpRewards {
    void SetInterestNotify() override { mNotificationList = {ADFI_SETUP_INIT}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
};

class SetUpRewardsProxy final : public ProxyBase<SetUpRewardsProxy> {};

} // namespace Quorvane
