#include "activity_halls/tiger/challenge/tiger_saw.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "platform/core/time.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

constexpr float kLongestCutSeconds = 2;
constexpr float kSecondsAfterLeavingStone = 1;
constexpr float kUpperHalfSeconds = 1.2f;
constexpr float kReturnSeconds = 1;

} // namespace

REGISTER_COMPONENT(TigerGapElectricSawCtrl);
REGISTER_COMPONENT(EdgeTigeCollider);
REGISTER_COMPONENT(TigerGapAnim);

void TigerGapElectricSawCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify({TIGER_GAME_RESE_INIT, TIGER_GAME_OVER, TIGER_ACTIVITY_RESET},
                                        &TigerGapElectricSawCtrl::ClearAway, this);
}

void TigerGapElectricSawCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void TigerGapElectricSawCtrl::ClearAway(const NotifyArgs&) {
    // The player may leave in the middle of a cut, which must then come to nothing.
    stoneCtrl = nullptr;
    SliceVFX->SetActive(false);
    if (hullStone)
        hullStone->Destroy();
}

void TigerGapElectricSawCtrl::OnBeginSlice() {
    // The stones of a booth that has been quit can be met until the frame ends.
    if (!BoothManager::Instance().CurrentStoneCtrl())
        return;
    GripStone();
    SliceVFX->SetActive(true);
    Vibrator::Trigger();
    Log::Info("切石头播放音效");
    PostSound("Play_QieShiTou02");
}

void TigerGapElectricSawCtrl::OnCompleteSlice() {
    ReleaseStone();
    SliceVFX->SetActive(false);
    if (stoneCtrl)
        SliceStone();
}

void TigerGapElectricSawCtrl::SliceStone() {
    Node& stone = stoneCtrl->GetNode();
    std::optional<SlicedHull> cut = SlicerExtensions::Slice(stone, GetNode().Position(), -GetNode().Forward());
    PostSound("Stop_QieErDao");
    if (!cut || !cut->IsSplit())
        return;

    const CutOutcome outcome = CutOutcome::Roll(*stoneCtrl->uStone);
    stone.SetActive(false);
    DropUpperHalf(*cut, outcome);
    KeepLowerHalf(*cut, outcome);
}

void TigerGapElectricSawCtrl::DropUpperHalf(const SlicedHull& cut, const CutOutcome& outcome) {
    const Ref<Node> hull = cut.CreateUpperHullWithCore(stoneCtrl->GetNode(), outcome.face);
    WrapInAnimRoot(WrapInHullParent(hull))->Destroy(kUpperHalfSeconds);
    hull->AddComponent<Animator>()->SetController(UpperAnimatorController);
}

void TigerGapElectricSawCtrl::KeepLowerHalf(SlicedHull& cut, const CutOutcome& outcome) {
    const Ref<Node> hull = cut.CreateLowerHullWithCore(stoneCtrl->GetNode(), outcome.face, outcome.crack);
    hull->SetLayer(Const::LAYER_STONE);
    hullStone = WrapInHullParent(hull);
    const Ref<TigerGameSlicedStone> half = hullStone->AddComponent<TigerGameSlicedStone>();
    half->Init(stoneCtrl->uStone, outcome.result, static_cast<bool>(outcome.crack), false);
    SendNotification(TIGER_STONE_OPEN, half);
    hull->SetLocalPosition(Vec3(0));
}

void EdgeTigeCollider::Update() {
    MeasureStone(GetNode(), GetNode().Right());
    const bool inStone = MeetsStone(GetNode());
    if (enter) {
        secondsToComplete -= Time::Delta();
        if (!inStone)
            secondsToComplete = std::min(secondsToComplete, kSecondsAfterLeavingStone);
        if (secondsToComplete <= 0)
            Complete();
    } else if (inStone) {
        enter = true;
        secondsToComplete = kLongestCutSeconds;
        tigerGapElectricSawCtrl->OnBeginSlice();
        Log::Info("开始锯石头");
    }
}

void EdgeTigeCollider::Complete() {
    startPoint.reset();
    Log::Info("锯石头结束");
    enter = false;
    tigerGapElectricSawCtrl->OnCompleteSlice();
}

void TigerGapAnim::OnEnable() {
    ExNotify::Instance().RegisterNotify(
        {TIGER_GAME_RESE_INIT, TIGER_JMJ_ANIM_GO, TIGER_GAME_OVER, TIGER_ACTIVITY_RESET},
        &TigerGapAnim::HandleNotification, this);
}

void TigerGapAnim::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void TigerGapAnim::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID == TIGER_JMJ_ANIM_GO)
        GetComponent<Animator>()->SetTrigger("JMJ_GO");
    else if (args.NotifyID == TIGER_GAME_OVER)
        GetComponent<Animator>()->SetTrigger("JMJ_IDLE");
    else
        StartRoutine(GoBack());
}

Routine TigerGapAnim::GoBack() {
    // The first child carries the edge, which must not meet the new stone on the way.
    const Ref<Node> edge = GetNode().Child(0);
    edge->SetActive(false);
    GetComponent<Animator>()->SetTrigger("JMJ_BACK");
    co_await Seconds(kReturnSeconds);
    GetComponent<Animator>()->SetTrigger("JMJ_IDLE");
    edge->SetActive(true);
}

} // namespace Quorvane
