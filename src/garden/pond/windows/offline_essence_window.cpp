/*
 * Works out the essence earned while the player was away and pays it once, or doubled after a
 * video. Ready fixes the amount when the window opens, and both buttons pay through
 * VillaOfflineIncomeProxy and then close the window.
 */
#include "garden/pond/windows/offline_essence_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/ui/window_names.h"
#include "hall/records/exhibition.h"
#include "hall_windows/offline/offline_earnings.h"
#include "platform/ui/button.h"

namespace Quorvane {
namespace {

void CloseWnd() {
    UIManager::Instance().CloseWndBy(Wnd::VillaOfflineIncome);
}

} // namespace

REGISTER_COMPONENT(UI_VillaOfflineIncomeLogic);

int OfflineEssenceOf(int minutes) {
    return OfflineEarningsOf(minutes, {"normal totalEnssence=", "digshop totalEssence=", "wuniu totalEssence="});
}

// Adds the essence before announcing it, so listeners that read the total see the new one.
void VillaOfflineIncomeProxy::ClaimOfflineIncome(int essence) {
    Hall().AddEssence(essence);
    UserManager::Instance().MaybeChanged(false);
    SendNotification(VILLA_ESSENCE_CHANGED);
}

void UI_VillaOfflineIncomeLogic::Ready() {
    UIHelper::AddButtonClick(m_ClaimBtn, this, &UI_VillaOfflineIncomeLogic::OnClaim);
    UIHelper::AddButtonClick(m_AdvClaimBtn, this, &UI_VillaOfflineIncomeLogic::OnAdvClaim);
    // Worked out once, so the sum offered is the sum paid however long the window stays open.
    totalEssence = OfflineEssenceOf(OfflineEarningMinutes());
    MoretotalEssence = 2 * totalEssence;
    ShowOffers(totalEssence);
    EventTracking::OnAdButtonEvent(AdPlacement::VillaLiXian);
}

void UI_VillaOfflineIncomeLogic::OnClaim() {
    VillaOfflineIncomeProxy::Instance().ClaimOfflineIncome(totalEssence);
    CloseWnd();
}

void UI_VillaOfflineIncomeLogic::OnAdvClaim() {
    PlayAdAndReport(
        AdPlacement::VillaLiXian, GrantOn::Reward,
        [essence = 2 * totalEssence] {
            VillaOfflineIncomeProxy::Instance().ClaimOfflineIncome(essence);
            CloseWnd();
        },
        CountsFor::QuestsOnly);
}

} // namespace Quorvane
