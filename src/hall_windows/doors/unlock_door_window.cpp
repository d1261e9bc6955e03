/*
 * Shows the star count that arrives by notification and reveals the explanatory steps once. Ready
 * hides the steps, and the first text to arrive starts them; OnClear stops the routine.
 */
#include "hall_windows/doors/unlock_door_window.h"

#include "foundation/ui/ui_helper.h"
#include "foundation/windows/step_reveal.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_UnlockDoorCLogic);

void UI_UnlockDoorC::Init() {
    FindWidget(m_XingXingNum, "Image (1)/Image (2)/m_XingXingNum");
    FindWidget(m_AnimStep, "m_AnimStep");
    FindWidget(m_QueRenBtn, "m_QueRenBtn");
}

void UI_UnlockDoorCLogic::Ready() {
    UIHelper::AddButtonClick(m_QueRenBtn, this, &UI_UnlockDoorCLogic::CloseSelf);
    m_AnimStep->SetActive(false);
}

void UI_UnlockDoorCLogic::HandleNotification(const NotifyArgs& args) {
    // The tiger hall sends a record under the same id.
    if (const auto stars = args.Args.As<std::string>()) {
        // The number is replaced on each such notification, even when the steps are already
        // showing.
        m_XingXingNum->SetText(*stars);
        PlayAnim();
    }
}

void UI_UnlockDoorCLogic::PlayAnim() {
    // The node's active flag doubles as the mark that the reveal has begun, so a repeated
    // notification does not start a second routine.
    if (m_AnimStep->IsActive())
        return;
    m_AnimStep->SetActive(true);
    StartRoutine(RevealSteps(m_AnimStep));
}

} // namespace Quorvane
