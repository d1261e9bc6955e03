/*
 * Finds the window's two buttons and gives both the same action, CloseSelf, so the video button
 * plays nothing and grants nothing.
 */
#include "dig/windows/dig_chip_adv_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_DigChipAdvLogic);

void UI_DigChipAdv::Init() {
    FindWidget(m_AdvBtn, "Root/m_AdvBtn");
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
}

void UI_DigChipAdvLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvBtn, this, &UI_DigChipAdvLogic::CloseSelf);
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_DigChipAdvLogic::CloseSelf);
}

} // namespace Quorvane
