/*
 * Declares the confirmation window in two layers: a base that holds the widgets, and the logic
 * that listens for `POP_CONFIRM` and keeps the callback until a button is clicked.
 */
#pragma once

#include "foundation/bases/component_singleton.h"
#include "foundation/ui/ui_base.h"

namespace Quorvane {

class UI_Confirm : public UIBase {
protected:
    void Init() override;

    Ref<Text> m_Content;
    Ref<Button> m_ConfirmButton;
    Ref<Button> m_CancelButton;
};

/// A question. Confirming it runs what the asker has handed over.
class UI_ConfirmLogic final : public UI_Confirm {
    void SetInterestNotify() override { mNotificationList = {POP_CONFIRM}; }
    void Ready() override;
    void HandleNotification(const NotifyArgs& args) override;
    void OnConfirmClick();
    void OnCancelmClick() { CloseSelf(); }

    // May be empty, in which case confirming just closes the window.
    Action callback;
};

class ConfirmProxy final : public ProxyBase<ConfirmProxy> {};

} // namespace Quorvane
