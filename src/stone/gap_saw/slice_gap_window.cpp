/*
 * Runs the window that accompanies the gap saw, driven mostly by notifications. The saw's first
 * movement hides the buttons, a vibration charges the power for a window, and a slice starts the
 * routine that cuts the stone, shows the outcome and, if a rich buyer has come, waits for him. The
 * power itself lives in the booth manager's torch record; the window only keeps a lagging copy, so
 * that the bar can drain visibly. After a cut the stone's record has to be read again, because the
 * cut puts a new stone in the old one's place.
 */
#include "stone/gap_saw/slice_gap_window.h"

#include "channel/event_tracking.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/gifts/special_gift_icon.h"
#include "rewards/vip/vip_system_proxy.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/gap_saw/gap_electric_saw_ctrl.h"
#include "stone/gap_saw/window_cut.h"
#include "stone/windows/booth_area_window.h"
#include "stone/windows/rich_buyer.h"

namespace Quorvane {
namespace {

constexpr float kBarDrainPerSecond = 15;
constexpr float kBladeIconStep = -10;

/// The guide's second booth shows its jade in this window of whichever stone is picked.
constexpr int kGuidedCoreWindow = 2;

constexpr float kGiftBonusSeconds = 3.5f;
constexpr float kTurnStartSeconds = 0.1f;

// Returns a reference, so that charging a cut or adding a refill changes the booth's own pool and
// not a copy.
UTorch& Power() {
    return BoothManager::Instance().uTorch;
}

bool HasRunningFestival() {
    return !Hall().PSpecialGiftDate.empty();
}

// Judges one window, counted from 1. If iHaveCoreJMJIndex is 2 in a stone with a core, window 1
// gives Nothing and window 2 gives Jade. A may-core stone goes by iHaveYellowIndex alone, which
// RevealFace sets once the streaks have been cut open.
Verdict VerdictOf(const UStone& stone, int window) {
    if (stone.IsMayStoneCore)
        return window == stone.iHaveYellowIndex ? Verdict::Maybe : Verdict::Nothing;
    return stone.IsHaveCore && window == stone.iHaveCoreJMJIndex ? Verdict::Jade : Verdict::Nothing;
}

} // namespace

REGISTER_COMPONENT(UI_SliceGapLogic);

void UI_SliceGap::Init() {
    InspectionWindow::Init();
    FindWidget(m_SpecialGift, "m_SpecialGift");
    FindWidget(m_txtTitle, "m_Preview/m_txtTitle");
    FindWidget(m_rota, "m_Preview/m_Top/m_rota");
    FindWidget(m_btnView, "m_Preview/m_btnView");
}

// These are the ids that HandleNotification has a case for; a new case needs its id here as well.
void UI_SliceGapLogic::SetInterestNotify() {
    mNotificationList = {
        JMJ_SLICE, JMJ_MOVE, JMJ_VIBRATE, JMJ_BACK_SliceGapLogic_BtnActive, ADD_SLICE_LIFE, BUY_STONE_CLOSE_PREVIEW};
}

void UI_SliceGapLogic::Ready() {
    UIHelper::AddButtonClick(m_btnBack, this, &UI_SliceGapLogic::OnBackClick);
    UIHelper::AddButtonClick(m_btnBuy, this, &UI_SliceGapLogic::OnBuyClick);
    UIHelper::AddButtonClick(m_btnView, this, &UI_SliceGapLogic::OnViewClick);
    UIHelper::AddButtonClick(m_btnLife, this, &UI_SliceGapLogic::OnLifeClick);
}

void UI_SliceGapLogic::HandleNotification(const NotifyArgs& args) {
    // The torch's window listens for some of the same ids and makes the opposite test, so a refill
    // or a closed preview is handled by just one of the two.
    if (!BoothManager::Instance().bIdentifyByJMJ)
        return;
    switch (args.NotifyID) {
    case JMJ_SLICE:
        // A stone with nothing more to show gets no further cut, which keeps iOpenWindowCount from
        // growing past Const::GAP_POINT_COUNT.
        if (!Stone().IsOpenWindow())
            StartRoutine(SliceGap());
        break;
    case JMJ_MOVE:
        OnSawMoved();
        break;
    case JMJ_VIBRATE:
        if (args.Args.As<bool>() == true)
            StartSliceStone();
        break;
    case JMJ_BACK_SliceGapLogic_BtnActive:
        SetActiveBtn(true, true, true);
        SetWinFail(true);
        break;
    case ADD_SLICE_LIFE:
        AddSliceLife();
        break;
    case BUY_STONE_CLOSE_PREVIEW:
        OnBack();
        break;
    default:
        break;
    }
}

void UI_SliceGapLogic::EnterBoothPreview() {
    const PBooth& booth = *BoothManager::Instance().pBooth;
    ShowBoothTitle(*m_txtTitle, booth);
    UpdateProGress();
    m_txtExpendNum->SetText(booth.consume_power_weight);
    if (!Stone().IsOpenWindow() && !Power().IsHavePower())
        PowerNo();
    m_txtHint->SetActive(!Stone().IsOpenWindow());
    SetActiveBtn(false, true, true);
    UpdateHint();
    HavePower();
    // Brings back the verdict when the player returns to a may-core stone whose streaks are
    // already open. iHaveYellowIndex is still 0 before that cut, so an untouched stone shows none.
    if (Stone().IsMayStoneCore && Stone().iHaveYellowIndex == Const::GAP_POINT_COUNT)
        ShowVerdict(Verdict::Maybe);
}

void UI_SliceGapLogic::SetActiveBtn(bool isView, bool isBack, bool isBuy) {
    const UStone& stone = Stone();
    const bool isGuided = stone.BoothId == Const::GUIDE_BOOTH_RUYI;
    // Has to come before IsOpenWindow() is asked below, since that answer depends on the window
    // that holds the core. EnterBoothPreview also relies on this when it calls UpdateHint
    // afterwards.
    if (isGuided)
        BoothManager::Instance().SetHaveCore(stone, kGuidedCoreWindow);

    // Without power that stone cannot be sawn to the end, and a video must not be the only way on.
    const bool mustSawOn = isGuided && !stone.IsOpenWindow() && Power().IsHavePower();
    // Back and buy are both withheld while a rich buyer is bidding and while the guided stone must
    // be sawn on.
    const bool mayLeave = !stone.IsTuhao && !mustSawOn;
    ShowNavBtns(isBack && mayLeave, isBuy && mayLeave);
    // Leaves mustSawOn out on purpose: with all three buttons requested for a guided stone that
    // can still be sawn, the view button is the one that appears, and it is the way on.
    m_btnView->SetActive(isView && !stone.IsTuhao && !stone.IsOpenWindow());
}

void UI_SliceGapLogic::SetWinFail(bool is_show) {
    if (!is_show) {
        ShowVerdict(Verdict::Unknown);
        return;
    }
    // The count of open windows is also the number of the newest one, so this judges the latest
    // cut.
    const Verdict verdict = VerdictOf(Stone(), Stone().iOpenWindowCount);
    ShowVerdict(verdict);
    const bool hasBonus = verdict != Verdict::Nothing && HasRunningFestival();
    m_SpecialGift->SetActive(hasBonus);
    if (hasBonus)
        m_SpecialGift->GetComponent<UI_SpecialGiftIcon>()->Init();
}

void UI_SliceGapLogic::UpdateProGress() {
    m_progress->fillAmount = BoothManager::Instance().PowerFillAmout();
    m_txtSurplusNum->SetText(Format("{0}/{1}", RoundToInt(Power().fTorchPower), Power().iMaxTorchPower));
}

void UI_SliceGapLogic::Update() {
    // Idle before the first cut, once the bar has caught up with the pool, and after a refill that
    // lifts the pool above the bar.
    if (!slicestone || fTorchPower <= Power().fTorchPower)
        return;
    // The rate is in units of power: with 50 left and a cost of 30, the pool is at 20 at once and
    // the bar takes two seconds to follow.
    fTorchPower = MoveTowards(fTorchPower, Power().fTorchPower, kBarDrainPerSecond * Time::Delta());
    UpdateProGress();
    // Must follow UpdateProGress, which sets the bar from the booth manager; the other way round,
    // the bar would jump to its end. The number beside it shows the new value straight away.
    m_progress->fillAmount = fTorchPower / static_cast<float>(Power().iMaxTorchPower);
}

void UI_SliceGapLogic::UpdateHint() {
    for (int window = 1; window <= Stone().iOpenWindowCount; ++window)
        SetHint(window, VerdictOf(Stone(), window));
}

// Acts when power is lacking, not when there is some: it offers the refill if the pool cannot pay
// for another window and the stone still has something to show. Otherwise it changes nothing, so a
// button that is already visible stays.
void UI_SliceGapLogic::HavePower() {
    if (Power().IsHavePower() || Stone().IsOpenWindow())
        return;
    m_btnLife->SetActive(true);
    PulseLifeButton();
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_SLICE_GAP_POWER_END, {m_btnLife});
}

void UI_SliceGapLogic::PowerNo() {
    m_txtNO->SetActive(true);
}

void UI_SliceGapLogic::OnSawMoved() {
    // The exchange hands back the old value, so this block runs for the first movement only and
    // the start of the cut is reported once. The later ones just turn the icon.
    if (!std::exchange(jmjmove, true)) {
        m_rota->GetComponent<Animator>()->SetEnabled(false);
        SetActiveBtn(false, false, false);
        const BoothManager& booth = BoothManager::Instance();
        EventTracking::PostStep1EndEvent(0, booth.MapChapter(), booth.iJadeId, "开窗开始");
        EventTracking::PostStep2StartEvent(0, booth.MapChapter(), booth.iJadeId);
    }
    m_rota->RotateLocal(kForward, kBladeIconStep);
}

void UI_SliceGapLogic::StartSliceStone() {
    slicestone = true;
    // Keeps the level from before the charge, which is where the bar starts to drain. Taken after
    // the subtraction, it would equal the pool and the bar would not move gradually.
    fTorchPower = Power().fTorchPower;
    const auto cost = static_cast<float>(ParseInt(BoothManager::Instance().pBooth->consume_power_weight));
    Power().fTorchPower = std::max(0.0f, fTorchPower - cost);
}

void UI_SliceGapLogic::AddSliceLife() {
    UIHelper::SetActive(false, m_txtNO, m_btnLife);
    // Adds to what is left instead of filling the pool anew.
    Power().fTorchPower += static_cast<float>(ConfigInt(Const::KEY_AD_SLICE_LIFE));
    UpdateProGress();
    if (isFirstEnter) {
        SetActiveBtn(false, false, false);
        Scene().pGapElectricSawCtrl->RunAction();
    }
}

Routine UI_SliceGapLogic::SliceGap() {
    // Comes first because it raises iOpenWindowCount, may set IsTuhao and iHaveYellowIndex, and
    // replaces the current stone. The hints, the sound and the branch below all depend on that,
    // and a reference to the record taken before it would point to the old stone.
    CutInspectionWindow();
    UpdateHint();
    const bool showsJade = VerdictOf(Stone(), Stone().iOpenWindowCount) == Verdict::Jade;
    // Streaks count as a failure here: only jade gets the sound of success.
    PostSound(showsJade ? "Play_JianDingChengGong" : "Play_JianDingShiBai");

    BeginnerGuideProxy& guide = BeginnerGuideProxy::Instance();
    if (Stone().IsTuhao) {
        // When the guide explains the buyer first, it is the guide that lets him in.
        guide.CheckGuide(GuideStep::D_SLICE_FIRST_REVERSE, {Action(Bind(this, &UI_SliceGapLogic::StartSellAnim))});
        // Only one side may run UpdateSellAnim. If this routine ran it as well while the guide
        // does, the buyer would be heard twice.
        if (!guide.InGuide())
            co_await UpdateSellAnim();
    } else {
        HavePower();
    }
    if (m_SellAnim->HasBought())
        co_return;
    for (const GuideStep step :
         {GuideStep::D_SliceGapEnd, GuideStep::D_RUYI_SliceGapEnd1, GuideStep::D_RUYI_SliceGapEnd2})
        guide.CheckGuide(step, {BoothManager::Instance().CurrentStoneCtrl(), m_btnBuy});
}

Routine UI_SliceGapLogic::UpdateSellAnim() {
    co_await Seconds(HasRunningFestival() ? kGiftBonusSeconds : 0);
    // StateLength() is read only once this wait is over, so it measures the state that the
    // animator is in by then and not the one it was in when the cut ended.
    co_await Seconds(kTurnStartSeconds);
    co_await Seconds(Scene().SlotAnimator().StateLength());

    SetActiveBtn(false, false, false);
    co_await HearBuyer();
    // Must be cleared before the buttons are requested again, because SetActiveBtn hides all three
    // while it is set.
    Stone().IsTuhao = false;
    if (m_SellAnim->HasBought())
        co_return;
    SetActiveBtn(true, true, true);
    HavePower();
}

void UI_SliceGapLogic::OnBackClick() {
    m_SellAnim->SetActive(false);
    SendNotification(JMJ_IS_MOVE, false);
    SendNotification(BOOTH_GOBACK);
    SetActiveBtn(false, false, false);
    m_btnLife->SetActive(false);
}

void UI_SliceGapLogic::OnViewClick() {
    // Set even if the power turns out to be lacking: after any press, a refill no longer starts
    // the saw, and the player has to press again.
    isFirstEnter = false;
    m_SellAnim->SetActive(false);
    if (!Power().IsHavePower() && !Stone().IsOpenWindow()) {
        PowerNo();
        return;
    }
    Scene().pGapElectricSawCtrl->RunAction();
    SetActiveBtn(false, false, false);
    // Takes the last window's verdict away before the next cut is made.
    SetWinFail(false);
}

void UI_SliceGapLogic::OnBuyClick() {
    CloseSelf();
    TakeStoneToWorkshop();
    VipSystemProxy::Instance().CheckVipSystem(UVipSystem::EType::Incision, 1);
}

void UI_SliceGapLogic::OnLifeClick() {
    UIManager::Instance().OpenWndBy(Wnd::PopSliceAddLife);
}

} // namespace Quorvane
