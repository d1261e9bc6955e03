/*
 * Offers one priced stone for sale. Ready shows its price beside the player's gold; OnOkClick
 * takes the gold and passes the stone on, while OnHomeClick puts it back and reopens the stall's
 * window.
 */
#include "stone/windows/charge_booth_preview_window.h"

#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/windows/charge_booth_area_window.h"

namespace Quorvane {

REGISTER_COMPONENT(UI_ChargeBoothPreviewLogic);

void UI_ChargeBoothPreview::Init() {
    FindWidget(m_btnOk, "m_btnOk");
    FindWidget(m_btnHome, "m_btnHome");
    FindWidget(m_CoinNum, "Coin/m_CoinNum");
    FindWidget(m_HeadCoinNum, "HeadCoin/Image/m_HeadCoinNum");
}

void UI_ChargeBoothPreviewLogic::Ready() {
    UIHelper::AddButtonClick(m_btnHome, this, &UI_ChargeBoothPreviewLogic::OnHomeClick);
    UIHelper::AddButtonClick(m_btnOk, this, &UI_ChargeBoothPreviewLogic::OnOkClick);
    UpdateHeader();
    // With no current stone the price keeps its text from the layout. Gold equal to the price is
    // enough, here as in OnOkClick, so only a smaller amount turns it red.
    if (const std::shared_ptr<UStone> stone = BoothManager::Instance().CurrentUStone()) {
        m_CoinNum->SetText(std::to_string(stone->iCoin));
        if (Hall().Gold < stone->iCoin)
            m_CoinNum->color = kRed;
    }
}

void UI_ChargeBoothPreviewLogic::UpdateHeader() {
    m_HeadCoinNum->SetText(std::to_string(Hall().Gold));
}

void UI_ChargeBoothPreviewLogic::OnOkClick() {
    BoothManager& booth = BoothManager::Instance();
    const int price = booth.CurrentStoneCtrl()->uStone->iCoin;
    if (Hall().Gold < price) {
        UIHelper::ShowTips("cs_showtips_4");
        return;
    }
    Hall().AddCoin(-price);
    MarkSaveChanged();
    // Sent after the gold has been taken, because UpdateHeader answers it by reading the hall's
    // amount.
    SendNotification(GOLD_CHANGED);
    booth.pBoothCtrl->goBackBgPlane->SetActive(false);
    TakeStoneToWorkshop();
    CloseSelf();
}

void UI_ChargeBoothPreviewLogic::OnHomeClick() {
    BoothManager& booth = BoothManager::Instance();
    booth.CurrentStoneCtrl()->uStone->currentStage = StoneStage::BuyArea;
    booth.pBoothCtrl->WNPreviewToArea();
    // The reopened window does not write the prices in its Ready and gets no BOOTH_INIT from here,
    // so it is told to.
    UIManager::Instance().OpenWndBy(Wnd::ChargeBoothArea)->GetComponent<UI_ChargeBoothAreaLogic>()->UpdateGold();
    CloseSelf();
}

} // namespace Quorvane
