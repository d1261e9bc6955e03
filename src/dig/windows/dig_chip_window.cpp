/*
 * Shows the steps of a dig and the gold found in it, while DigChipCtrl holds the actual step
 * count. Ready starts the first roll of the dice without a video; later rolls come from the video
 * button. The start and end of a roll arrive as notifications, and the end carries the steps that
 * RollNewStepNum counts up and then adds to StepNum.
 */
#include "dig/windows/dig_chip_window.h"

#include "channel/event_tracking.h"
#include "channel/reported_ad.h"
#include "dig/board/dig_chip_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "guide/missions/novice_mission_proxy.h"
#include "hall_windows/pins/hall_pin.h"
#include "platform/animation/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/vip/vip_system_proxy.h"

namespace Quorvane {
namespace {

constexpr float kSecondsPerStep = 0.1f;
constexpr float kSecondsAfterCount = 0.5f;
constexpr int kGuidedCell = 13;
constexpr Vec3 kGoldTextRise{0, 2, 0};
constexpr float kGoldTextSeconds = 2;

} // namespace

REGISTER_COMPONENT(UI_DigChipLogic);

void UI_DigChip::Init() {
    FindWidget(m_BgImage, "m_BgImage");
    FindWidget(m_StepNum, "StepBg/m_StepNum");
    FindWidget(m_AdvAddRollBtn, "m_AdvAddRollBtn");
    FindWidget(m_GoldNa, "m_GoldNa");
    FindWidget(m_GoldNaList, "m_GoldNaList");
}

void UI_DigChipLogic::SetInterestNotify() {
    // HandleNotification treats whatever has no case of its own as gold text, so a new entry here
    // needs a new case there.
    mNotificationList = {DIG_CHIP_USE_STEP, DIG_CHIP_ROLL_START, TIP_DIGCHIP_GOLDTEXT, DIG_CHIP_ROLL_END};
}

void UI_DigChipLogic::Ready() {
    UIHelper::AddButtonClick(m_AdvAddRollBtn, this, &UI_DigChipLogic::OnAdvBtnClick);
    EventTracking::OnAdButtonEvent(AdPlacement::DigChipAddSteps);

    RTCamera::Open(RTCameraType::DigChip);
    // Puts the current count on the label before the first roll begins.
    ConsumeStepNum();
    DigChipCtrl::Instance().StartRollDice();
    PostSound("Play_BGM_MaJiang");
    NoviceMissionProxy::Instance().CheckMission(UNoviceMission::EType::DigChip, 1);
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::DigChip, 1);
}

void UI_DigChipLogic::OnClear() {
    // Pairs with the music started in Ready, which would otherwise play on after the window is
    // gone.
    PostSound("Stop_BGM_MaJiang");
}

void UI_DigChipLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case DIG_CHIP_USE_STEP:
        return ConsumeStepNum();
    case DIG_CHIP_ROLL_START:
        return ShowRolling(true);
    case DIG_CHIP_ROLL_END:
        // An end without a number starts no count.
        if (const std::optional<int> total = args.Args.As<int>())
            StartRoutine(RollNewStepNum(*total));
        return;
    default:
        // The arguments are the amount as a string and the node where the gold was found; with the
        // first present, the second must be too.
        if (const auto amount = args.Args[0].As<std::string>())
            GoldText(*amount, *args.Args[1].As<Ref<Node>>());
    }
}

void UI_DigChipLogic::ConsumeStepNum() {
    m_StepNum->SetText(std::to_string(DigChipCtrl::Instance().StepNum));
}

// The video button is hidden during a roll, so a second one cannot be asked for until the count is
// over.
void UI_DigChipLogic::ShowRolling(bool rolling) {
    m_BgImage->SetActive(rolling);
    m_AdvAddRollBtn->SetActive(!rolling);
}

// With 3 steps left and 5 rolled, the label runs from 4 to 8 in half a second, and StepNum becomes
// 8 only after that. The video button returns another half second later.
Routine UI_DigChipLogic::RollNewStepNum(int added) {
    const int base = DigChipCtrl::Instance().StepNum;
    for (int counted = 1; counted <= added; ++counted) {
        m_StepNum->SetText(std::to_string(base + counted));
        co_await Seconds(kSecondsPerStep);
        PostSound("Play_BuShuGengXin");
    }
    DigChipCtrl::Instance().StepNum += added;
    co_await Seconds(kSecondsAfterCount);
    ShowRolling(false);
    // The guide waits for the end of the roll, when the steps it needs have been added.
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_DIG_CLICK, {DigChipCtrl::Instance().Cell(kGuidedCell)});
}

void UI_DigChipLogic::GoldText(const std::string& GoldNam, const Node& Pos) {
    const Ref<Node> label = ShowCopy(*m_GoldNa, m_GoldNaList);
    // The node is seen by the dig's own camera and the label by the UI camera, so the position
    // goes through screen coordinates from one to the other.
    const Vec2 onScreen = RTCamera::CameraOf(RTCameraType::DigChip).WorldToScreen(Pos.Position());
    if (const std::optional<Vec3> point = UIManager::Instance().UICamera()->ScreenToPlane(onScreen, GetNode())) {
        label->SetPosition(*point);
        Tween::Move(label, *point + kGoldTextRise, kGoldTextSeconds);
        Tween::Fade(label, 0, kGoldTextSeconds).SetEase(Ease::InQuad);
    }
    label->GetComponent<Text>()->SetText("+" + GoldNam);
    // Outside the condition, so that a copy without a point on the window's plane is removed as
    // well. For the others it coincides with the end of the rise and the fade.
    label->Destroy(kGoldTextSeconds);
}

void UI_DigChipLogic::OnAdvBtnClick() {
    // The new roll starts when the video closes, and its steps are added to those still left.
    PlayAdAndReport(AdPlacement::DigChipAddSteps, GrantOn::Close, Bind(this, &UI_DigChipLogic::OnRollDiceClick));
}

void UI_DigChipLogic::OnRollDiceClick() {
    DigChipCtrl::Instance().StartRollDice();
}

} // namespace Quorvane
