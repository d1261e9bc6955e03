/*
 * Runs the visits of the gap saw to the stone in the current slot. `ClickStone` and `RunAction`
 * start an approach: the slot's clip plays, the pivot moves to the next marker, and `JMJMoveOver`
 * measures the heights at which the blade enters and leaves the stone. `Update` then compares the
 * blade's height with these two to begin and end the cut, and `EndJMJ` announces the slice and
 * calls the saw back. Progress is kept in the stone's record, so most steps need a stone in the
 * current slot.
 */
#include "stone/gap_saw/gap_electric_saw_ctrl.h"

#include <array>

#include "channel/event_tracking.h"
#include "foundation/const.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/physics/collider_3d.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "stone/gap_saw/slice_gap_window.h"

namespace Quorvane {
namespace {

/// By now an animator has taken up its trigger, and tells the length of the new clip.
constexpr float kSettleSeconds = 0.1f;

constexpr int kMeasureAttempts = 10;
constexpr float kMeasureReach = 10;

/// No presented stone is this high: a blade that gets here has cut, whatever was measured.
constexpr float kHighestEdge = 0.08f;

// The saw's start pose.
constexpr Vec3 kPivotStart{0, 0, -0.06f};
constexpr Vec3 kSawStart{-0.12f, 0, 0.023f};
constexpr Vec3 kRightHeadStart{0, -0.0526f, 0};

/// The clips that move a stone's slot.
struct StoneClips {
    const char* come;
    const char* reset; ///< Turns a stone that shows its last window square to the saw again.
    const char* showWindow;
    const char* home;
};

/// By the number of windows that are open.
constexpr std::array<StoneClips, Const::GAP_POINT_COUNT + 1> kStoneClips = {{
    {"Stone_Come", nullptr, nullptr, "Stone_Home"},
    {"Stone_Come_RightRota", "Stone_RightToReset", "Stone_RightToLeftRota", "Stone_RightToHomeRota"},
    {"Stone_Come_LeftRota", "Stone_LeftToReset", "Stone_LeftToRightRota", "Stone_LeftToHomeRota"},
}};

// Needs a stone in the current slot. `Update`, which also runs without one, goes through
// `CurrentUStone` and tests for null.
UStone& Stone() {
    return *BoothManager::Instance().CurrentStoneCtrl()->uStone;
}

const StoneClips& Clips() {
    // Looked up afresh at each call, so the row follows the count as windows are opened. A count
    // beyond the table makes `at` throw.
    return kStoneClips.at(Stone().iOpenWindowCount);
}

// The length is read after the settling time, not before, or it would be that of the previous
// clip. A clip of 1.5 seconds gives a wait of 1.6.
Routine ClipEnd(Ref<Animator> animator) {
    co_await Seconds(kSettleSeconds);
    co_await Seconds(animator->StateLength());
}

void Place(Node& node, Vec3 localPosition) {
    node.SetLocalPosition(localPosition);
    node.SetLocalRotation(kNoRotation);
}

} // namespace

REGISTER_COMPONENT(GapPoint);
REGISTER_COMPONENT(SliceGapAnimEventHandle);
REGISTER_COMPONENT(EdgeColliderJMJ);
REGISTER_COMPONENT(GapElectricSawCtrl);

void GapElectricSawCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify({JMJ_IS_MOVE, JMJ_BACK, BOOTH_GOBACK}, &GapElectricSawCtrl::HandleNotification,
                                        this);
}

void GapElectricSawCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void GapElectricSawCtrl::HandleNotification(const NotifyArgs& args) {
    // The last branch is left with `JMJ_IS_MOVE`, whose bool switches the player's hold on the
    // carrier. A message without a bool changes nothing.
    if (args.NotifyID == JMJ_BACK)
        OnSawBack();
    else if (args.NotifyID == BOOTH_GOBACK)
        OnGoBack();
    else if (const std::optional<bool> mayMove = args.Args.As<bool>())
        goJMJ->SetEnabled(*mayMove);
}

void GapElectricSawCtrl::ResetJMJ() {
    Place(GetNode(), kPivotStart);
    Place(*GetNode().Find("GapElectricSaw"), kSawStart);
    Place(*goLeftJMJ, Vec3(0));
    Place(*goRightJMJ, kRightHeadStart);
    // Both heads show at rest; `ShowHeadFor` hides one of them when a stone comes.
    goLeftJMJ->SetActive(true);
    goRightJMJ->SetActive(true);
}

void GapElectricSawCtrl::QuitBoothPreview() {
    // A routine left waiting could still open the window, send the saw or measure after the visit.
    // Clearing the edge collider also makes `Update` pass over the stone.
    StartCor.Stop();
    approach_.Stop();
    turn_.Stop();
    goJMJEdgeCollider = nullptr;
    // A stone may be bought while the saw waits at it, and the next visit must find the saw at rest.
    goJMJ->SetEnabled(false);
    goJMJ->Clear();
}

void GapElectricSawCtrl::ClickStone() {
    pBoothCtrl->SlotAnimator().SetTrigger(Clips().come);
    ShowHeadFor(Stone().iOpenWindowCount);
    // A stone with a window open comes forward turned to show it, so a second clip must square it
    // to the saw once the first has ended.
    if (Clips().reset)
        turn_ = StartRoutine(InvincibleRotaCor(Clips().reset));
    MoveJMJ();
    StartCor = StartRoutine(InvincibleCor());
}

void GapElectricSawCtrl::RunAction() {
    const int openWindows = Stone().iOpenWindowCount;
    Log::Info("RunTorchAction -- iOpenWindowCount:{0}", openWindows);
    // After the first cut the stone is showing its window, so it is turned back while the right
    // head replaces the left.
    if (openWindows == 1) {
        ShowHeadFor(openWindows);
        pBoothCtrl->SlotAnimator().SetTrigger(Clips().reset);
    }
    MoveJMJ();
}

void GapElectricSawCtrl::ShowHeadFor(int openWindows) {
    goLeftJMJ->SetActive(openWindows == 0);
    goRightJMJ->SetActive(openWindows > 0);
}

void GapElectricSawCtrl::MoveJMJ() {
    if (Stone().IsOpenWindow())
        return;
    // An approach that is still waiting would otherwise send the saw a second time.
    approach_.Stop();
    approach_ = StartRoutine(InvincibleJMJCor());
}

Routine GapElectricSawCtrl::InvincibleRotaCor(std::string resetTrigger) {
    co_await ClipEnd(&pBoothCtrl->SlotAnimator());
    pBoothCtrl->SlotAnimator().SetTrigger(resetTrigger);
}

Routine GapElectricSawCtrl::InvincibleCor() {
    co_await ClipEnd(&pBoothCtrl->SlotAnimator());
    // The same two conditions let `MoveJMJ` send the saw, so here the window waits for it to
    // arrive. Otherwise no approach will show the back plane, and it is shown here.
    if (BoothManager::Instance().uTorch.IsHavePower() && !Stone().IsOpenWindow())
        co_await ClipEnd(tsSawTableSlot);
    else
        pBoothCtrl->goBackBgPlane->SetActive(true);
    UIManager::Instance().OpenWndBy(Wnd::SliceGap)->GetComponent<UI_SliceGapLogic>()->EnterBoothPreview();
}

Routine GapElectricSawCtrl::InvincibleJMJCor() {
    // Without power the approach ends before it touches the saw or `iState`, so `Withdraw` has no
    // saw to send away.
    if (!BoothManager::Instance().uTorch.IsHavePower())
        co_return;
    co_await ClipEnd(&pBoothCtrl->SlotAnimator());
    pBoothCtrl->goBackBgPlane->SetActive(true);
    // The pivot is placed before the saw's clip starts, so the saw comes straight to the right
    // marker.
    MoveJmjAxis();
    tsSawTableSlot->SetTrigger("JMJ_GO");
    // Marks the saw as out at the stone, which `Withdraw` reads to decide whether a clip is due.
    Stone().iState = 1;
    co_await ClipEnd(tsSawTableSlot);
    co_await Seconds(kSettleSeconds);
    co_await JMJMoveOver();
}

void GapElectricSawCtrl::MoveJmjAxis() {
    // `ShowHeadFor` must have chosen the head already, since the active one supplies the edge that
    // is measured and followed.
    const Ref<Node> head = goRightJMJ->IsActiveInScene() ? goRightJMJ : goLeftJMJ;
    goJMJEdgeCollider = head->Find<EdgeColliderJMJ>("EdgeCollider");

    const Node& stone = BoothManager::Instance().CurrentStoneCtrl()->GetNode();
    // The markers count from 0, so the number of open windows names the next one: with one window
    // open it is `GapPoint1`.
    const Ref<Node> marker = stone.Find(Format("GapPoint{0}", Stone().iOpenWindowCount));
    // The marker's place is taken in the frame of the stone's parent but used as the pivot's local
    // position, so the two frames must agree.
    const Vec3 offset = stone.Parent()->ToLocal(marker->Position());
    goGapElectricSawPivot->SetLocalPosition(offset);
    Log::Info("offset X={0},Y={1}，Z={2}", offset.x, offset.y, offset.z);
}

Routine GapElectricSawCtrl::JMJMoveOver() {
    // The flags of the last window must go before measuring, or `Update` would take the new cut as
    // begun or ended. Clearing `IsErrorJmj` arms the height limit again.
    Stone().IsJMJMeasure = false;
    Stone().IsStartJMJ = false;
    Stone().IsEndJMJ = false;
    IsErrorJmj = false;
    // Measures up to ten times, with a frame between tries, so at most nine frames pass here.
    for (int attempt = 1; !Measure() && attempt < kMeasureAttempts; ++attempt)
        co_await NextFrame();
    co_await Seconds(kSettleSeconds);

    // Returning here skips the message that enables the carrier, so a stone without measured
    // heights is not opened to the player's drag.
    if (!Stone().IsJMJMeasure) {
        Log::Error("////////////////识别石头碰撞点失败，无法继续切割");
        co_return;
    }
    SendNotification(JMJ_IS_MOVE, true);
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_DragStone, {BoothManager::Instance().CurrentStoneCtrl()});
}

bool GapElectricSawCtrl::Measure() {
    const Node& edge = goJMJEdgeCollider->GetNode();
    // The line is cast from both ends: the first cast finds the face where the blade enters, the
    // reversed one the face where it leaves. Both must hit before anything is stored.
    const Vec3 beyond = edge.Position() + edge.Forward() * kMeasureReach;
    const std::optional<RayHit> entry = Physics::CastLine(edge.Position(), beyond, Const::LAYER_STONE);
    const std::optional<RayHit> exit = Physics::CastLine(beyond, edge.Position(), Const::LAYER_STONE);
    if (!entry || !exit)
        return false;

    UStone& stone = Stone();
    stone.fJmjStartY = entry->point.y;
    stone.fJmjEndY = exit->point.y;
    stone.IsJMJMeasure = true;
    Log::Info("JMS检测到石头厚度：碰撞点：{0}，起始点：{1}，结束点：{2}", GetNode().Name(), stone.fJmjStartY,
              stone.fJmjEndY);
    return true;
}

void GapElectricSawCtrl::Update() {
    const std::shared_ptr<UStone> stone = BoothManager::Instance().CurrentUStone();
    if (!stone || !goJMJEdgeCollider)
        return;

    const float height = goJMJEdgeCollider->GetNode().Position().y;
    if (stone->IsJMJMeasure) {
        if (!stone->IsStartJMJ && height >= stone->fJmjStartY)
            BeginCut();
        // Tested apart from the beginning, so one long push can do both in a frame. With marks at
        // 0.01 and 0.05, a blade that jumps from 0 to 0.06 begins and ends its cut at once.
        if (stone->IsStartJMJ && !stone->IsEndJMJ && height >= stone->fJmjEndY) {
            Log::Info("结束锯石头");
            EndJMJ();
        }
    }
    if (!IsErrorJmj && height >= kHighestEdge) {
        Log::Info("出错强制结束锯石头");
        EndJMJ();
    }
}

void GapElectricSawCtrl::BeginCut() {
    Log::Info("开始锯石头");
    Stone().IsStartJMJ = true;
    PostSound("Play_QieShiTou");
    goJMJEdgeCollider->Slice_VFX_JMJ->SetActive(true);
    SendNotification(JMJ_VIBRATE, true);
}

void GapElectricSawCtrl::EndJMJ() {
    Log::Info("EndJMJ----START");
    IsErrorJmj = true;
    Stone().IsEndJMJ = true;
    Stone().fJmjStartY = 0;
    Stone().fJmjEndY = 0;
    PostSound("Stop_QieShiTou");
    goJMJEdgeCollider->Slice_VFX_JMJ->SetActive(false);
    SendNotification(JMJ_VIBRATE, false);
    // The slice is announced before `JMJ_BACK`, whose handler lowers the carrier and so takes the
    // edge away from the cut.
    SendNotification(JMJ_SLICE, Ref<Node>(&goJMJEdgeCollider->GetNode()));
    SendNotification(JMJ_IS_MOVE, false);
    SendNotification(JMJ_BACK);
    Log::Info("EndJMJ----END");
}

void GapElectricSawCtrl::Withdraw(std::string_view trigger) {
    goJMJ->Clear();
    // Reading and clearing in one step makes a second withdrawal silent: after a finished cut, the
    // back button plays no further saw clip.
    if (std::exchange(Stone().iState, 0) == 1)
        tsSawTableSlot->SetTrigger(trigger);
}

void GapElectricSawCtrl::OnSawBack() {
    const BoothManager& booth = BoothManager::Instance();
    EventTracking::PostStep2EndEvent(0, booth.MapChapter(), booth.iJadeId, "成功");
    Withdraw("JMJ_BACK");
    Log::Info("JMJ_BACK -- iOpenWindowCount:{0}", Stone().iOpenWindowCount);
    // With no window open there is no such clip, and the slot stays as it is.
    if (Clips().showWindow)
        pBoothCtrl->SlotAnimator().SetTrigger(Clips().showWindow);
    SendNotification(JMJ_BACK_SliceGapLogic_BtnActive);
}

void GapElectricSawCtrl::OnGoBack() {
    // The back button shows before the saw has measured, and the saw must not go on to measure a stone that has left.
    QuitBoothPreview();
    pBoothCtrl->goBackBgPlane->SetActive(false);
    Withdraw("JMJ_IDLE");
    pBoothCtrl->SlotAnimator().SetTrigger(Clips().home);
    StartRoutine(Invincible_BOOTH_GOBACK());
}

Routine GapElectricSawCtrl::Invincible_BOOTH_GOBACK() {
    // The message puts the stone back on offer, so it waits until the slot has returned home.
    co_await ClipEnd(&pBoothCtrl->SlotAnimator());
    // The torch has said the same a moment ago, and a quick player has picked the next stone since.
    const BoothManager& booth = BoothManager::Instance();
    if (booth.bIdentifyByJMJ || !booth.bIsLockStone)
        SendNotification(BUY_STONE_CLOSE_PREVIEW);
}

} // namespace Quorvane
