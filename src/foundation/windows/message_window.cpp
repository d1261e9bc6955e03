/*
 * Shows a message and closes when its button is clicked.
 */
#include "foundation/windows/message_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_MessageLogic);

void UI_Message::Init() {
    FindWidget(m_Message, "Root/Content/m_Message");
    FindWidget(m_Confirm, "Root/m_Confirm");
}

void UI_MessageLogic::Ready() {
    UIHelper::AddButtonClick(m_Confirm, this, &UI_MessageLogic::OnClose);
}

void UI_MessageLogic::HandleNotification(const NotifyArgs& args) {
    // The payload is the text itself, not a map of named arguments. Any other type leaves the text
    // unchanged.
    if (const auto message = args.Args.As<std::string>())
        m_Message->SetText(*message);
}

} // namespace Quorvane
