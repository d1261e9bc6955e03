/*
 * Locks the stones when it opens and, on the single button, makes the chosen stone's slot current,
 * puts the stone in preview and sends it to the workshop.
 */
#include "stone/windows/stone_help_get_window.h"

#include "foundation/ui/ui_helper.h"
#include "platform/ui/button.h"
#include "rewards/vip/vip_system_proxy.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_PopStoneHelpGetLogic);

void UI_PopStoneHelpGet::Init() {
    FindWidget(m_btnGet, "m_btnGet");
}

void UI_PopStoneHelpGetLogic::Ready() {
    BoothManager::Instance().bIsLockStone = true;
    UIHelper::AddButtonClick(m_btnGet, this, &UI_PopStoneHelpGetLogic::OnGetClick);
}

void UI_PopStoneHelpGetLogic::OnGetClick() {
    BoothManager& booth = BoothManager::Instance();
    // The stone is first read here, so SetStone must have been called before the player can click.
    booth.iCurrentSlot = goStone->uStone->iStoneSlot;
    goStone->uStone->currentStage = StoneStage::Preview;
    booth.pBoothCtrl->goBackBgPlane->SetActive(false);
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Incision, 1);
    TakeStoneToWorkshop();
    CloseSelf();
}

} // namespace Quorvane
