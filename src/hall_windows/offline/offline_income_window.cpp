/*
 * Offers the gold of an absence and makes sure that no part of it is paid twice. The amount is
 * fixed once when the window opens; a claim, a pause and a finished video then all go through
 * PayUpTo with the same shared counter.
 */
#include "hall_windows/offline/offline_income_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "hall_windows/offline/offline_earnings.h"
#include "platform/ui/button.h"

namespace Quorvane {
namespace {

void CloseWnd() {
    SendNotification(VILLA_BEGINNER_STAER);
    UIManager::Instance().CloseWndBy(Wnd::OfflineIncome);
}

// Raises the amount paid to `gold` and credits just the difference. With 100 earned, a pause pays
// 100, a plain claim after it pays nothing, and a video worth 200 pays the other 100.
void PayUpTo(int gold, int& paid) {
    if (gold > paid)
        OfflineIncomeProxy::Instance().ClaimOfflineIncome(gold - std::exchange(paid, gold));
}

} // namespace

REGISTER_COMPONENT(UI_OfflineIncomeLogic);

void OfflineIncomeProxy::ClaimOfflineIncome(int gold) {
    // The balance changes before the notification, so listeners that read it see the new gold.
    Hall().AddCoin(gold);
    MarkSaveChanged();
    SendNotification(GOLD_CHANGED);
}

void UI_OfflineIncomeLogic::Ready() {
    UIHelper::AddButtonClick(m_ClaimBtn, this, &UI_OfflineIncomeLogic::OnClaimBtnClick);
    UIHelper::AddButtonClick(m_AdvClaimBtn, this, &UI_OfflineIncomeLogic::OnAdvClaimBtnClick);
    OnInitContext();
}

void UI_OfflineIncomeLogic::HandleNotification(const NotifyArgs& /*args*/) {
    // The save that follows a pause forgets this absence, and the game may be closing for good.
    PayUpTo(totalGold, *paid_);
}

void UI_OfflineIncomeLogic::OnInitContext() {
    totalGold =
        OfflineEarningsOf(OfflineEarningMinutes(), {"normal totalgold=", "digshop totalgold=", "wuniu totalgold="});
    MoretotalGold = 2 * totalGold;
    ShowOffers(totalGold);
    EventTracking::OnAdButtonEvent(AdPlacement::LiXian);
}

void UI_OfflineIncomeLogic::OnClaimBtnClick() {
    PayUpTo(totalGold, *paid_);
    CloseWnd();
}

void UI_OfflineIncomeLogic::OnAdvClaimBtnClick() {
    // The amount and the shared counter are captured by value, so the callback still works if this
    // window has gone by then.
    PlayAdAndReport(AdPlacement::LiXian, GrantOn::Reward, [gold = MoretotalGold, paid = paid_] {
        PayUpTo(gold, *paid);
        CloseWnd();
    });
}

} // namespace Quorvane
