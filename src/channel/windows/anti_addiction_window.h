#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_AntiAddiction : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Content;
    Ref<Button> m_Button;
    Ref<Button> m_Quit;
};

/// Reports that the publisher's SDK could not start or log in, and offers to retry or quit. Both actions close it.
class UI_AntiAddictionLogic final : public UI_AntiAddiction {
    void SetInterestNotify() override { mNotificationList = {ANTI_ADDICTION_GAME_POPUP}; }
    void HandleNotification(const NotifyArgs& args) override;

    /// `type` is 0 for the login.
    void UpdateContent(int code, int type);

    Action relogin;
    Action quit;
};

class AntiAddictionProxy final : public ProxyBase<AntiAddictionProxy> {};

} // namespace Quorvane
