/*
 * Shows a priced booth's stall, with the player's gold and a price for each stone, and lets the
 * prices be halved twice per visit. BOOTH_INIT resets the number of halvings and writes the
 * prices; BOOTH_WN_SUB_GOLD lowers them in the stones' own records, where the preview window reads
 * what to charge. The counter lives in BoothManager, so it outlasts this window when a preview
 * takes its place.
 */
#include "stone/windows/charge_booth_area_window.h"

#include "foundation/localization/locale_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {
namespace {

constexpr int kHalvingsPerVisit = 2;

} // namespace

REGISTER_COMPONENT(UI_ChargeBoothAreaLogic);

void UI_ChargeBoothArea::Init() {
    FindWidget(m_txtCount, "m_txtCount");
    FindWidget(m_btnSub, "m_btnSub");
    FindWidget(m_btnHome, "m_btnHome");
    FindWidget(m_CoinNum, "Coin/Image/m_CoinNum");
}

void UI_ChargeBoothAreaLogic::SetInterestNotify() {
    mNotificationList = {BOOTH_INIT, BOOTH_CLOSE, BOOTH_WN_SUB_GOLD, GOLD_CHANGED};
}

void UI_ChargeBoothAreaLogic::Ready() {
    ShowStall();
    UIHelper::AddButtonClick(m_btnSub, this, &UI_ChargeBoothAreaLogic::OnSubClick);
    UIHelper::AddButtonClick(m_btnHome, this, &UI_ChargeBoothAreaLogic::OnHomeClick);
    // The stones' prices are left out here, since the stones may not be laid out yet;
    // OnBoothEntered writes them on BOOTH_INIT.
    UpdateHeader();
    UpdateCount();
}

void UI_ChargeBoothAreaLogic::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == BOOTH_INIT)
        OnBoothEntered();
    else if (args.NotifyID == BOOTH_CLOSE)
        CloseChargeBoothAreaWnd();
    else if (args.NotifyID == BOOTH_WN_SUB_GOLD)
        HalvePrices();
    else
        UpdateHeader();
}

void UI_ChargeBoothAreaLogic::OnBoothEntered() {
    BoothManager& booth = BoothManager::Instance();
    booth.iWuNiuCount = kHalvingsPerVisit;
    booth.FightingActivityId = Hall().WuNiuRoom.FightingActivity;
    UpdateGold();
    UpdateCount();
}

// A price of 101 loses 50 and becomes 51, then loses 25 and becomes 26; a price of 1 stays, as 1 /
// 2 is 0 in whole numbers. OnSubClick opens the popup only while a halving is left.
void UI_ChargeBoothAreaLogic::HalvePrices() {
    BoothManager& booth = BoothManager::Instance();
    --booth.iWuNiuCount;
    for (const auto& [slot, stone] : booth.stoneCtrlDict) {
        // The larger half stays, so that no stone becomes free.
        stone->uStone->iCoin -= stone->uStone->iCoin / 2;
    }
    UpdateGold();
    UpdateCount();
}

// The slot's number appears twice in the path: slot 3 has its price in Coin3/m_CoinNum3.
void UI_ChargeBoothAreaLogic::UpdateGold() {
    for (const auto& [slot, stone] : BoothManager::Instance().stoneCtrlDict)
        GetNode().Find<Text>(Format("Coin{0}/m_CoinNum{0}", slot))->SetText(std::to_string(stone->uStone->iCoin));
}

void UI_ChargeBoothAreaLogic::UpdateHeader() {
    m_CoinNum->SetText(std::to_string(Hall().Gold));
}

void UI_ChargeBoothAreaLogic::UpdateCount() {
    m_txtCount->SetText(LocaleManager::GetString("cs_format_2", BoothManager::Instance().iWuNiuCount));
}

void UI_ChargeBoothAreaLogic::OnSubClick() {
    if (BoothManager::Instance().iWuNiuCount > 0)
        UIManager::Instance().OpenWndBy(Wnd::PopSubGold);
    else
        UIHelper::ShowTips("cs_showtips_3");
}

void UI_ChargeBoothAreaLogic::OnHomeClick() {
    PostSound("Stop_TiaoShiTou");
    CloseChargeBoothAreaWnd();
    SendNotification(BOOTH_CLOSE);
}

} // namespace Quorvane
