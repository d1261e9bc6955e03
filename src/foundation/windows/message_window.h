/*
 * Declares the message window: a base that holds the widgets, and the logic that fills in the text
 * on `MESSAGE_TIP` and closes on the player's click.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Message : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Message;
    Ref<Button> m_Confirm;
};

/// A message that stays until the player acknowledges it.
class UI_MessageLogic final : public UI_Message {
    void SetInterestNotify() override { mNotificationList = {MESSAGE_TIP}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnClose() { CloseSelf(); }
};

class MessageProxy final : public ProxyBase<MessageProxy> {};

} // namespace Quorvane
