/*
 * Shows whether the set-up reward is claimed and leads the player to the system's app settings. It
 * credits nothing itself: it only reads SetUpRewards, which the prize window sets to 1 as it adds
 * the diamonds. The state is read when ADFI_SETUP_INIT arrives, not when the buttons are wired.
 */
#include "rewards/prizes/set_up_rewards_window.h"

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/system_tools.h"
#include "hall/exhibition_proxy.h"
#include "platform/ui/button.h"

namespace Quorvane {
namespace {

constexpr int kPage = 1;
constexpr int kShownAction = 1;
constexpr int kSettingsPressedAction = 2;

} // namespace

REGISTER_COMPONENT(UI_SetUpRewardsLogic);

void UI_SetUpRewards::Init() {
    FindWidget(m_CloseBtn, "Root/m_CloseBtn");
    FindWidget(m_zhanchuIma, "Root/qipao/m_zhanchuIma");
    FindWidget(m_LingQuText, "Root/qipao/JiaGeIma/m_LingQuText");
    FindWidget(m_ZuanSIma, "Root/qipao/JiaGeIma/m_ZuanSIma");
    FindWidget(m_Btn, "Root/m_Btn");
}

void UI_SetUpRewardsLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_SetUpRewardsLogic::CloseSelf);
    UIHelper::AddButtonClick(m_Btn, [] {
        EventTracking::OnPageActionEvent(kPage, kSettingsPressedAction);
        SystemTools::OpenAppSetting();
    });
    ExhibitionProxy::Instance().IDFASettingOpened = true;
}

void UI_SetUpRewardsLogic::HandleNotification(const NotifyArgs&) {
    const bool isClaimed = Player().SetUpRewards == 1;
    // The claimed mark and its text show only at exactly 1; any other value shows m_ZuanSIma in
    // their place.
    UIHelper::SetActive(isClaimed, m_zhanchuIma, m_LingQuText);
    m_ZuanSIma->SetActive(!isClaimed);
    EventTracking::OnPageActionEvent(kPage, kShownAction);
}

} // namespace Quorvane
