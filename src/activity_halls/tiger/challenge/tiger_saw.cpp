// The challenge's saw is made of the workshop's parts, so it is declared here, where they may be included.

#include <memory>

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/saw/cut_outcome.h"
#include "workshop/saw/edge_collider.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/saw/stone_saw.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

constexpr float kLongestCutSeconds = 2;
constexpr float kSecondsAfterLeavingStone = 1;
constexpr float kUpperHalfSeconds = 1.2f;
constexpr float kReturnSeconds = 1;

} // namespace

/// The half that the challenge's saw keeps, which tells the windows whether the stone held jade.
class TigerGameSlicedStone final : public SlicedStone {
    RTCameraType View() const override { return RTCameraType::TigerGame; }
};

/// The challenge's saw. It cuts the current stone across its forward axis and keeps the half that lies ahead.
class TigerGapElectricSawCtrl final : public StoneSaw {
public:
    void OnBeginSlice() override;
    void OnCompleteSlice() override;

    std::shared_ptr<AnimationController> UpperAnimatorController;
    Ref<Node> SliceVFX;

    COMPONENT_FIELDS(StoneSaw, UpperAnimatorController, SliceVFX)

private:
    void OnEnable() override;
    void OnDisable() override;
    void ClearAway(const NotifyArgs&);

    void SliceStone();
    void DropUpperHalf(const SlicedHull& cut, const CutOutcome& outcome);
    void KeepLowerHalf(SlicedHull& cut, const CutOutcome& outcome);

    Ref<Node> hullStone;
};

/// Tells the saw when its moving blade meets the stone, and a while later that it is through. It has to pass over the
/// stone's shoulder, with the stone's bulk on its right, and clear of the half that is kept.
class EdgeTigeCollider final : public BladeLine {
public:
    Ref<TigerGapElectricSawCtrl> tigerGapElectricSawCtrl;

    COMPONENT_FIELDS(BladeLine, tigerGapElectricSawCtrl)

private:
    void Update() override;
    void Complete();

    bool enter = false;
    float secondsToComplete = 0;
};

/// Moves the saw machine into the stone after a guess, and back for the next stone.
class TigerGapAnim final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void HandleNotification(const NotifyArgs& args);
    Routine GoBack();
};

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