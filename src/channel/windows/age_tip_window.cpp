/*
 * Closes the age notice on a tap, opening the settings window first unless a notification has
 * marked the notice as opened at startup, which has no settings to return to.
 */
#include "channel/windows/age_tip_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_AgeTipLogic);

void UI_AgeTip::Init() {
    FindWidget(m_Tip, "bg/Content/m_Tip");
    FindWidget(m_CloseBtn, "bg/m_CloseBtn");
}

void UI_AgeTipLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_AgeTipLogic::OnCloseWnd);
}

void UI_AgeTipLogic::OnCloseWnd() {
    if (!openFromStartup)
        UIManager::Instance().OpenWndBy(Wnd::PopSetup);
    CloseSelf();
}

} // namespace Quorvane
