/*
 * Shows a question and runs the asker's callback if the player confirms. The notification brings
 * both text and callback, and either button closes the window.
 */
#include "foundation/windows/confirm_window.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ConfirmLogic);

void UI_Confirm::Init() {
    FindWidget(m_Content, "Root/m_Content");
    FindWidget(m_ConfirmButton, "Root/m_ConfirmButton");
    FindWidget(m_CancelButton, "Root/m_CancelButton");
}

void UI_ConfirmLogic::Ready() {
    // Wired directly, because these two buttons make no click.
    m_ConfirmButton->clicked.Add(this, &UI_ConfirmLogic::OnConfirmClick);
    m_CancelButton->clicked.Add(this, &UI_ConfirmLogic::OnCancelmClick);
}

void UI_ConfirmLogic::HandleNotification(const NotifyArgs& args) {
    // Each notification replaces the callback, so confirming answers the latest question only.
    // Missing tips clear the old text.
    callback = args.Args["callback"].As<Action>();
    m_Content->SetText(args.Args["tips"].As<std::string>().value_or(""));
}

void UI_ConfirmLogic::OnConfirmClick() {
    // Runs while the window is still open; cancelling skips it.
    CallIfSet(callback);
    CloseSelf();
}

} // namespace Quorvane
