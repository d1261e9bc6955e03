#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_AgeTip : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Tip;
    Ref<Button> m_CloseBtn;
};

/// Says for what ages the game is meant. It returns to the settings when it was opened from there.
class UI_AgeTipLogic final : public UI_AgeTip {
    void SetInterestNotify() override { mNotificationList = {AGE_TIP_OPEN_1}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs&) override { openFromStartup = true; }
    void OnCloseWnd();

    bool openFromStartup = false;
};

class AgeTipProxy final : public ProxyBase<AgeTipProxy> {};

} // namespace Quorvane
