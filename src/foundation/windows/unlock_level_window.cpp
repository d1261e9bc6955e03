/*
 * Reveals the steps when the window is ready and closes it on the button's click; OnClear stops
 * the routine, so no reveal outlives the window's content.
 */
#include "foundation/windows/unlock_level_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/windows/step_reveal.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_UnlockLevelCommLogic);

void UI_UnlockLevelComm::Init() {
    FindWidget(m_AnimStep, "m_AnimStep");
    FindWidget(m_QueRenBtn, "m_QueRenBtn");
}

void UI_UnlockLevelCommLogic::Ready() {
    UIHelper::AddButtonClick(m_QueRenBtn, this, &UI_UnlockLevelCommLogic::CloseSelf);
    StartRoutine(RevealSteps(m_AnimStep));
}

} // namespace Quorvane
