/*
 * Wires the main window's buttons and works out which are shown and what their badges say.
 * OnInitEvent runs once for each window, from Ready. Visibility and counts come from the save, the
 * tables and the managers at the moment of the call, so a change elsewhere shows only when the
 * matching method runs again.
 */
#include "hall_windows/main/exhibition_window.h"

#include "channel/platform_sdk_manager.h"
#include "channel/sdk/channel_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/missions/mission_button.h"
#include "hall/buildings/building_detail_proxy.h"
#include "hall/bus/tour_bus_button.h"
#include "hall_windows/gold_buff/gold_buff_button.h"
#include "hall_windows/main/vip_button.h"
#include "hall_windows/speed_up/hold_to_speed.h"
#include "hall_windows/speed_up/visitor_boost.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/quests/quest_manager.h"

namespace Quorvane {
namespace {

/// Values of the A/B switch "visitor_speed".
enum SpeedUpKind { kHoldToSpeed = 0, kVisitorBoost = 1 };

// The click handler keeps the pointer and not a copy of the text, so the name must live as long as
// the button. Pass a constant, never the buffer of a temporary string.
void OpenOnClick(Ref<Button> button, const char* window) {
    UIHelper::AddButtonClick(button, [window] { UIManager::Instance().OpenWndBy(window); });
}

// Zero and negative counts hide the badge, so callers may pass a plain difference.
void ShowCount(Image& badge, Text& text, int count) {
    text.SetText(ToText(count));
    badge.SetActive(count > 0);
}

} // namespace

void UI_ExhibitionLogic::OnInitEvent() {
    OpenOnClick(m_LevelUpBtn, Wnd::ExhibitLevelUp);
    OpenOnClick(m_ManualBtn, Wnd::ExhibitionBook);
    OpenOnClick(m_Setup, Wnd::PopSetup);
    OpenOnClick(m_BtnLevel, Wnd::UnlockLevelComm);
    OpenOnClick(m_QuestBtn, Wnd::Quest);
    OpenOnClick(m_Bigturntable, Wnd::Bigturntable);
    // The channel opens this page itself, so it does not go through OpenWndBy.
    UIHelper::AddButtonClick(m_VappButton, [] { ZendryChannelManager::Instance().OpenVPlatformActiviy(); });
}

void UI_ExhibitionLogic::UpdateBottom() {
    // The bus is held as a plain Button, so its controller has to be fetched; the other three are
    // held as their controllers.
    m_TourBusBtn->GetComponent<UI_ExhibitTourBusCtrl>()->Init();
    m_SpeedUp->Init();
    m_ASpeedUp->Init();
    m_GoldX2Btn->Init();
}

void UI_ExhibitionLogic::UpdateSpeedUpChoice() {
    // Without a configured value the default is kHoldToSpeed. A value other than 0 or 1 hides both
    // buttons.
    const int kind = PlatformSDKManager::Instance().GetABConfig<int>("visitor_speed", kHoldToSpeed);
    m_SpeedUp->SetActive(kind == kVisitorBoost);
    m_ASpeedUp->SetActive(kind == kHoldToSpeed);
}

void UI_ExhibitionLogic::UpdateBigtu() {
    m_Bigturntable->SetActive(Hall().Level >= ConfigInt(Const::KEY_BIGTURNTABLE_LEVEL));
    // With a limit of 5 and 3 turns used the badge shows 2; at 5 used it disappears.
    ShowCount(*m_BigtRedpoint, *m_CoutText, ConfigInt(Const::KEY_BIGTURNTABLE_COUNT) - Player().BigturntableCount);
}

void UI_ExhibitionLogic::RefreshQuestButtonState() {
    m_QuestBtn->SetActive(Hall().Level >= ConfigInt(Const::KEY_QUEST_UNLOCK_LEVEL));
}

void UI_ExhibitionLogic::RefreshQuestRedpoint() {
    // The search must include inactive nodes: at a count of zero the badge is hidden and its text
    // with it, and the pointer is used below without a test.
    const Ref<Text> count = m_QuestRedpoint->GetNode().FindInChildren<Text>(Inactive::Include);
    ShowCount(*m_QuestRedpoint, *count, QuestManager::Instance().Redpoints());
}

void UI_ExhibitionLogic::RefreshLevelupRedpoint() {
    m_LevelupRedpoint->SetActive(BuildingDetailProxy::Instance().HasRedpoint());
}

void UI_ExhibitionLogic::UpdateWuNiuLibBtn() {
    m_WuNiuLibBtn->SetActive(Hall().GetRoomByProtoId(Const::WUNIU_ROOM) != nullptr);
    // Follows the button's state just set above, so the order of these two lines matters.
    wuNiuPlace_->SetActive(m_WuNiuLibBtn->GetNode().IsActive());
}

void UI_ExhibitionLogic::UpdateNoviceMission() {
    m_NoviceMissionBtn->UpdateUI();
}

void UI_ExhibitionLogic::UpdateVipSyetem() {
    m_VipSyetemBtn->UpdateUI();
}

void UI_ExhibitionLogic::InitVappButton() {
    m_VappButton->SetActive(ZendryChannelManager::Instance().IsSupportVPlatform());
}

} // namespace Quorvane
