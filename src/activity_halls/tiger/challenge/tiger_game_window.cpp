/*
 * Runs the guessing round of a tiger stage, driven by notifications. Closing the tip window offers
 * the two guess buttons, a guess sends the saw machine into the stone, and the cut half comes back
 * with TIGER_STONE_OPEN to be judged. After a pause the routine LeadOn goes on to the next stone,
 * the retry window, the lost window or the won stage. Progress, hints and retries are kept in
 * TigerGameCtrl, which the other windows of the challenge change too, so the labels are filled
 * from there again after each reset.
 */
#include "activity_halls/tiger/challenge/tiger_game_window.h"

#include "activity_halls/tiger/challenge/tiger_tip_window.h"
#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "activity_halls/tiger/tiger_lib_ctrl.h"
#include "channel/reported_ad.h"
#include "foundation/const.h"
#include "foundation/localization/locale_manager.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "stone/booth/booth_manager.h"
#include "workshop/saw/sliced_stone.h"

namespace Quorvane {
namespace {

constexpr float kVerdictSeconds = 2;
constexpr Color kHintsLeftColor = Color::Hex(0xFFE432);
constexpr Color kNoHintsColor = Color::Hex(0xFF6262);
constexpr int kFingerTapping = 1;

} // namespace

REGISTER_COMPONENT(UI_TigerGameLogic);

void UI_TigerGame::Init() {
    FindWidget(m_progress, "m_Preview/m_Top/m_progress");
    FindWidget(m_minNum, "m_Preview/m_Top/progressText/m_minNum");
    FindWidget(m_maxNum, "m_Preview/m_Top/progressText/m_maxNum");
    FindWidget(m_BubbleText, "Bubble/m_BubbleText");
    FindWidget(m_btnHave, "m_Preview/m_btnHave");
    FindWidget(m_btnNohave, "m_Preview/m_btnNohave");
    FindWidget(m_Success, "m_Preview/m_Success");
    FindWidget(m_Round, "m_Preview/m_Round");
    FindWidget(m_TimeImage, "m_Preview/m_Round/m_TimeImage");
    FindWidget(m_Ju, "m_Preview/m_Round/m_Ju");
    FindWidget(m_CloseBtn, "m_CloseBtn");
    FindWidget(m_ShiFuBtn, "m_ShiFuBtn");
    FindWidget(m_ShiFuTimes, "m_ShiFuBtn/times/m_ShiFuTimes");
    FindWidget(m_CostText, "m_Cost/m_CostText");
    FindWidget(m_CoinNum, "Coin/m_CoinNum");
    FindWidget(m_Touch, "m_Touch");
    FindWidget(m_Cycle, "m_Touch/m_Cycle");
    FindWidget(m_Finger, "m_Touch/m_Finger");
}

void UI_TigerGameLogic::SetInterestNotify() {
    mNotificationList = {TIGER_STONE_OPEN, TIGER_TIP_WND_CLOSE, TIGER_GAME_RESE_INIT, TIGER_ACTIVITY_RESET,
                         GOLD_CHANGED};
}

// The guess buttons are hidden by ResetStage and stay so until the tip window opened here reports
// that it has closed.
void UI_TigerGameLogic::Ready() {
    UIHelper::AddButtonClick(m_CloseBtn, this, &UI_TigerGameLogic::Close);
    UIHelper::AddButtonClick(m_btnNohave, [self = Ref(this)] { self->ButtonClick(false); });
    UIHelper::AddButtonClick(m_btnHave, [self = Ref(this)] { self->ButtonClick(true); });
    UIHelper::AddButtonClick(m_ShiFuBtn, this, &UI_TigerGameLogic::AskForHint);

    RTCamera::Open(RTCameraType::TigerGame);
    UIManager::Instance().OpenWndBy(Wnd::TigerTip);
    ShowGold();
    m_BubbleText->SetText(TigerGameCtrl::Instance().pActivity->desc_in);
    ResetStage();
}

void UI_TigerGameLogic::HandleNotification(const NotifyArgs& args) {
    switch (args.NotifyID) {
    case GOLD_CHANGED:
        ShowGold();
        break;
    // Another stone of the same stage: the progress and the hint count stay as they are.
    // TIGER_ACTIVITY_RESET below starts the stage afresh, so it refreshes those labels as well.
    case TIGER_GAME_RESE_INIT:
        ResetGuess();
        UIManager::Instance().OpenWndBy(Wnd::TigerTip);
        break;
    case TIGER_ACTIVITY_RESET:
        ResetStage();
        UIManager::Instance().OpenWndBy(Wnd::TigerTip);
        break;
    case TIGER_TIP_WND_CLOSE:
        OfferGuess();
        break;
    default:
        // TIGER_STONE_OPEN has no case of its own and lands here, with the half that the saw has
        // kept as its argument.
        if (const auto slicedStone = args.Args.As<Ref<SlicedStone>>())
            SetupSliceResult(slicedStone);
    }
}

void UI_TigerGameLogic::ShowGold() {
    m_CoinNum->SetText(std::to_string(Hall().Gold));
}

void UI_TigerGameLogic::ShowHintsLeft() {
    const int left = TigerGameCtrl::Instance().HintsLeft();
    m_ShiFuTimes->SetText(std::to_string(left));
    m_ShiFuTimes->color = left > 0 ? kHintsLeftColor : kNoHintsColor;
    m_ShiFuBtn->interactable = left > 0;
}

void UI_TigerGameLogic::ShowProgress() {
    const int right = TigerGameCtrl::Instance().StoneProgress;
    const int needed = BoothManager::Instance().iStoneNum;
    m_minNum->SetText(std::to_string(right));
    m_maxNum->SetText(std::to_string(needed));
    // With 1 right guess of 3 needed the bar is a third full. The divisor is at least 1, so a
    // booth without a stone count does not divide by zero.
    m_progress->fillAmount = static_cast<float>(right) / static_cast<float>(std::max(needed, 1));
}

// Reads the controller's values, so after a replay it must run once TigerGameCtrl has been set up
// again; the lost window sends its reset last for that reason.
void UI_TigerGameLogic::ResetStage() {
    m_CostText->SetText(TigerGameCtrl::Instance().GetGold);
    ShowHintsLeft();
    ResetGuess();
    ShowProgress();
}

void UI_TigerGameLogic::ResetGuess() {
    UIHelper::SetActive(false, m_Success, m_Round, m_btnNohave, m_btnHave);
    ShowGuessNumber(m_Round, *m_TimeImage, *m_Ju);
}

void UI_TigerGameLogic::OfferGuess() {
    UIHelper::SetActive(true, m_Round, m_btnNohave, m_btnHave);
    // A hint on the stone before may have disabled the button of the wrong answer, so both are
    // enabled again for each new guess.
    m_btnNohave->interactable = true;
    m_btnHave->interactable = true;
}

// Stores the guess for SetupSliceResult, which runs later, when the saw is through. Hiding both
// buttons and the hint's pointer prevents a second guess on the same stone, and also tells
// AskForHint and GrantHint that it is too late for a hint.
void UI_TigerGameLogic::ButtonClick(bool guessesJade) {
    isHave = guessesJade;
    SendNotification(TIGER_JMJ_ANIM_GO);
    UIHelper::SetActive(false, m_btnNohave, m_btnHave, m_Touch, m_Cycle, m_Finger);
}

void UI_TigerGameLogic::SetupSliceResult(Ref<SlicedStone> slicedStone) {
    // Saying that there is no jade is right when the cut finds none: false equals false.
    const bool success = isHave == slicedStone->SliceSuccess;
    m_Success->SetActive(true);
    PostSound(success ? "Play_BGM_QiePing" : "Play_BGM_QieKua");
    BundleManager::Instance().SetAssetBundleSprite(m_Success, Const::SPRITE_ATLAS_TIGER_CHIP,
                                                   success ? "您猜对了" : "您猜错了");
    TigerGameCtrl& game = TigerGameCtrl::Instance();
    if (success)
        ++game.StoneProgress;
    // The outcome is passed on before the verdict pause, so leaving during the pause does not skip
    // it. With 3 needed and 2 reached, a right guess makes 3 and wins the stage. A wrong guess
    // ends the stage here when no retry is left; otherwise the retry window ends it if the player
    // gives up.
    if (success && game.StoneProgress >= BoothManager::Instance().iStoneNum)
        TigerLibProxy::WinStage(game.MakePrize(*slicedStone->Stone()), ParseInt(game.GetGold));
    else if (!success && game.RetriesLeft() <= 0)
        TigerLibProxy::EndStage();
    ShowProgress();
    StartRoutine(LeadOn(slicedStone, success));
}

// Leaves the verdict on screen for two seconds, then picks the next step from the state that
// SetupSliceResult has already updated. Below the needed count, a right guess brings the next
// stone.
Routine UI_TigerGameLogic::LeadOn(Ref<SlicedStone> slicedStone, bool success) {
    if (success)
        SendNotification(TIGER_GUESS_RIGHT, true);
    co_await Seconds(kVerdictSeconds);

    const TigerGameCtrl& game = TigerGameCtrl::Instance();
    UIManager& windows = UIManager::Instance();
    if (!success) {
        windows.OpenWndBy(game.RetriesLeft() > 0 ? Wnd::TigerShiF : Wnd::TigerKuaResult);
    } else if (game.StoneProgress < BoothManager::Instance().iStoneNum) {
        SendNotification(TIGER_GAME_RESE_INIT, true);
    } else {
        // Clears the verdict and the round before the won stage's window opens, as this window
        // stays open beneath it. The notification follows the opening, since it carries the stone
        // to that step.
        ResetGuess();
        windows.OpenWndBy(Wnd::TigerSec);
        SendNotification(TIGER_SEC_INIT, slicedStone);
    }
}

void UI_TigerGameLogic::AskForHint() {
    // A hint makes sense only while a guess is on offer, and the guess buttons show that.
    if (!m_btnHave->IsRunning())
        return;
    if (TigerGameCtrl::Instance().HintsLeft() <= 0) {
        m_ShiFuBtn->interactable = false;
        UIHelper::ShowTips(LocaleManager::GetString("cs_showtips_22"));
        return;
    }
    PlayAdAndReport(AdPlacement::TigerShiFu, GrantOn::Reward, Bind(this, &UI_TigerGameLogic::GrantHint));
}

// Runs when the video's reward comes, so it repeats the checks of AskForHint: the state may have
// changed since the request. The hint is counted after all of them, so a reward that comes too
// late uses none up.
void UI_TigerGameLogic::GrantHint() {
    TigerGameCtrl& game = TigerGameCtrl::Instance();
    if (game.HintsLeft() <= 0) {
        UIHelper::ShowTips("今日可用次数已用尽");
        return;
    }
    // While the video loaded the player may have guessed or left, or asked a second time.
    const std::shared_ptr<UStone> stone = BoothManager::Instance().CurrentUStone();
    if (!stone || !m_btnHave->IsRunning() || m_Touch->IsActive())
        return;

    ++game.ShiFuTimes;
    const bool hasCore = stone->IsHaveCore;
    // Only the right answer can still be pressed. For a stone with a core that is m_btnHave.
    m_btnNohave->interactable = !hasCore;
    m_btnHave->interactable = hasCore;
    ShowHintsLeft();

    const Vec3 answer = (hasCore ? m_btnHave : m_btnNohave)->GetNode().Position();
    m_Cycle->interactable = true;
    UIHelper::SetActive(true, m_Touch, m_Cycle, m_Finger);
    // The pointer's button lies over the right answer and makes the same guess, so a tap there
    // counts as a tap on the answer below.
    m_Cycle->GetNode().SetPosition(answer);
    m_Finger->SetPosition(answer);
    m_Finger->Child(0)->GetComponent<Animator>()->SetInt("State", kFingerTapping);
    UIHelper::AddButtonClick(m_Cycle, [self = Ref(this), hasCore] { self->ButtonClick(hasCore); });
}

void UI_TigerGameLogic::Close() {
    SendNotification(TIGER_GAME_OVER);
    // Without this a pending LeadOn would still open the next window after the player has left.
    StopAllRoutines();
}

} // namespace Quorvane
