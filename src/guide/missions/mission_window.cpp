/*
 * Runs the window for the current mission. UpdateUI fetches the offered row into pMission and
 * repaints everything, or closes the window when there is none. The buttons change nothing here
 * themselves: they call the proxy, whose notifications come back through HandleNotification. A
 * paid claim therefore arrives in two steps, first a repaint for the next mission and then the
 * reward dialog.
 */
#include "guide/missions/mission_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/util/util.h"
#include "guide/missions/mission_handles.h"
#include "guide/missions/novice_mission_proxy.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/dialogs/reward_dialog.h"

namespace Quorvane {
namespace {

constexpr float kIconSize = 140;

NoviceMissionProxy& Missions() {
    return NoviceMissionProxy::Instance();
}

} // namespace

REGISTER_COMPONENT(UI_NoviceMissionLogic);

void UI_NoviceMission::Init() {
    FindWidget(m_closeBtn, "Root/m_closeBtn");
    FindWidget(m_Desc, "Root/Content/m_Desc");
    FindWidget(m_RewardText, "Root/Content/m_RewardText");
    FindWidget(m_RotateHalo, "Root/Content/m_RotateHalo");
    FindWidget(m_Progress, "Root/Content/Progress/m_Progress");
    FindWidget(m_Icon, "Root/Content/RewardImg/m_Icon");
    FindWidget(m_Num, "Root/Content/RewardImg/m_Num");
    FindWidget(m_JumpBtn, "Root/m_JumpBtn");
    FindWidget(m_ClaimBtn, "Root/m_ClaimBtn");
    FindWidget(m_AdBtn, "Root/m_AdBtn");
}

void UI_NoviceMissionLogic::Ready() {
    UIHelper::AddButtonClick(m_closeBtn, this, &UI_NoviceMissionLogic::CloseSelf);
    UIHelper::AddButtonClick(m_JumpBtn, this, &UI_NoviceMissionLogic::OnJumpBtnClick);
    UIHelper::AddButtonClick(m_ClaimBtn, [] { Missions().ClaimMissionReward(false); });
    UIHelper::AddButtonClick(m_AdBtn, [] {
        // The claim waits for the ad helper's callback; `true` asks for the multiplied reward.
        PlayAdAndReport(AdPlacement::NoviceMissionX2, GrantOn::Close, [] { Missions().ClaimMissionReward(true); });
    });

    UpdateUI();
    // Has to follow UpdateUI, which sets pMission. The null test comes first because
    // CurrentMission may be null when nothing is offered.
    if (pMission && Missions().CurrentMission()->Status == UNoviceMission::COMPLETED)
        EventTracking::OnAdButtonEvent(AdPlacement::NoviceMissionX2);
}

void UI_NoviceMissionLogic::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == NOVICE_MISSION_CHANGED)
        UpdateUI();
    else if (const PNoviceMission* claimed = args.Args[0].As<const PNoviceMission*>())
        OpenRewardWnd(*claimed, args.Args[1].As<int>().value());
}

void UI_NoviceMissionLogic::UpdateUI() {
    pMission = Missions().OfferedMission();
    if (!pMission) {
        CloseSelf();
        return;
    }
    m_Desc->SetText(LocaleManager::GetTableTranslateString(pMission, "desc"));
    ShowReward();
    // Both dereferences hold because OfferedMission returns a row only when there is a current
    // mission.
    ShowProgress(*Missions().CurrentMission());
    ShowStatus(*Missions().CurrentMission());
}

void UI_NoviceMissionLogic::ShowReward() {
    const MissionReward reward = RewardOf(*pMission);
    // An item without a row leaves the icon as it was, but the count is still written.
    if (const PItem* item = FindRow<PItem>(reward.itemId)) {
        BundleManager::Instance().SetAssetBundleSprite(m_Icon, Const::SPRITE_ATLAS_EXHIBITION, item->icon);
        Util::ScaleIcon(m_Icon, kIconSize, kIconSize);
    }
    m_Num->SetText(Format("x{0}", reward.count));
}

void UI_NoviceMissionLogic::ShowProgress(const UNoviceMission& mission) {
    const bool counts = HandleOf(*pMission).Counts();
    // Switches off the parent, so the whole progress block goes and not just its text.
    m_Progress->GetNode().Parent()->SetActive(counts);
    // Times() is asked for only here because it throws for a condition without "times", which the
    // other kinds need not have. Progress 3 of 10 reads "(3/10)".
    if (counts)
        m_Progress->SetText(Format("({0}/{1})", mission.Progress, MissionCondition(*pMission).Times()));
}

void UI_NoviceMissionLogic::ShowStatus(const UNoviceMission& mission) {
    // A claimed mission fits neither set of buttons, so the widgets keep their state.
    if (mission.Status == UNoviceMission::CLAIMED)
        return;
    const bool isDone = mission.Status == UNoviceMission::COMPLETED;
    // The two sets exclude each other: the way there while the mission is ongoing, the claim
    // buttons and halo once it is completed.
    UIHelper::SetActive(!isDone, m_JumpBtn, m_RewardText);
    UIHelper::SetActive(isDone, m_ClaimBtn, m_AdBtn, m_RotateHalo);
    if (isDone)
        EventTracking::OnApprenticeManualEvent(m_Desc->GetText());
}

void UI_NoviceMissionLogic::OnJumpBtnClick() {
    if (pMission)
        Missions().JumpMission(*pMission);
    CloseSelf();
}

// `added` is the amount really paid, with the ad's multiplier already in it, so just the item id
// is taken from the row.
void UI_NoviceMissionLogic::OpenRewardWnd(const PNoviceMission& claimed, int added) {
    ShowRewardDialog(RewardOf(claimed).itemId, added);
    CloseSelf();
}

} // namespace Quorvane
