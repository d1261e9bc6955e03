/*
 * Runs one window that holds two questions, each in its own panel. The notification that arrives
 * decides which panel shows. The declining buttons only close the window, while the accepting ones
 * first send a notification that lets other code act.
 */
#include "foundation/windows/pop_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopWindowLogic);

void UI_PopWindow::Init() {
    FindWidget(m_Booth, "m_Booth");
    FindWidget(m_BoothCancelBtn, "m_Booth/m_BoothCancelBtn");
    FindWidget(m_BoothQuitBtn, "m_Booth/m_BoothQuitBtn");
    FindWidget(m_Carve, "m_Carve");
    FindWidget(m_CarveNoBtn, "m_Carve/m_CarveNoBtn");
    FindWidget(m_CarveYesBtn, "m_Carve/m_CarveYesBtn");
}

void UI_PopWindowLogic::Ready() {
    UIHelper::AddButtonClick(m_BoothCancelBtn, this, &UI_PopWindowLogic::CloseSelf);
    UIHelper::AddButtonClick(m_BoothQuitBtn, this, &UI_PopWindowLogic::OnBoothQuit);
    UIHelper::AddButtonClick(m_CarveNoBtn, this, &UI_PopWindowLogic::CloseSelf);
    UIHelper::AddButtonClick(m_CarveYesBtn, this, &UI_PopWindowLogic::OnCarveYes);
}

void UI_PopWindowLogic::HandleNotification(const NotifyArgs& args) {
    // Both panels are set every time, so the one from an earlier question cannot stay visible
    // beside the new one.
    m_Booth->SetActive(args.NotifyID == POP_BOOTH);
    m_Carve->SetActive(args.NotifyID == POP_CARVE);
}

void UI_PopWindowLogic::OnBoothQuit() {
    SendNotification(BOOTH_CLOSE);
    CloseSelf();
}

void UI_PopWindowLogic::OnCarveYes() {
    // Agreeing to carve only announces `POP_POLISHING`; this window starts nothing itself.
    SendNotification(POP_POLISHING);
    CloseSelf();
}

} // namespace Quorvane
