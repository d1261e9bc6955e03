/*
 * Unpacks a notification into two actions and two numbers, then fills the text and the buttons
 * from them.
 */
#include "channel/windows/anti_addiction_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_AntiAddictionLogic);

void UI_AntiAddiction::Init() {
    FindWidget(m_Content, "Root/m_Content");
    FindWidget(m_Button, "Root/m_Button");
    FindWidget(m_Quit, "Root/m_Quit");
}

void UI_AntiAddictionLogic::HandleNotification(const NotifyArgs& args) {
    // The sender must keep this order: retry, quit, code, type.
    relogin = args.Args[0].As<Action>();
    quit = args.Args[1].As<Action>();
    UpdateContent(args.Args[2].As<int>().value(), args.Args[3].As<int>().value());
}

void UI_AntiAddictionLogic::UpdateContent(int code, int type) {
    // Code 7 with type 0 gives "账号登录失败(7)，请重试"; a type other than 0 gives the SDK's text.
    m_Content->SetText(Format(type != 0 ? "SDK初始化失败({0})，请重试" : "账号登录失败({0})，请重试", code));
    UIHelper::AddButtonClick(m_Button, relogin);
    UIHelper::AddButtonClick(m_Quit, quit);
}

} // namespace Quorvane
