#include "workshop/saw/electric_saw.h"

#include "foundation/const.h"
#include "foundation/notify/ex_notify.h"
#include "foundation/resources/bundle_manager.h"
#include "foundation/save/user_manager.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/table_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/saw/sliced_stone.h"
#include "workshop/slicer/slicer.h"

namespace Quorvane {
namespace {

/// Behind the camera. The saw is only moved away, because it has to finish the cut.
constexpr float kHiddenZ = -2;
constexpr float kUpperHalfSeconds = 1.3f;
constexpr float kRevealSeconds = 2;

/// Plays a clip on a half's holder from a point of the world, and returns the node that stands there.
Ref<Node> AnimateFrom(Vec3 position, Ref<Node> hullParent, std::shared_ptr<AnimationController> controller) {
    const Ref<Node> animRoot = WrapInAnimRoot(hullParent);
    animRoot->SetPosition(position);
    hullParent->AddComponent<Animator>()->SetController(std::move(controller));
    return animRoot;
}

} // namespace

REGISTER_COMPONENT(ElectricSaw);

void ElectricSaw::OnCreate() {
    ExNotify::Instance().RegisterNotify({STONE_OPEN_ELECTRIC_SAW, STONE_CHANGE_SAW_TABLE, SAW_TABLE_LEVEL_UP},
                                        &ElectricSaw::HandleNotification, this);
}

void ElectricSaw::OnDestroy() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void ElectricSaw::HandleNotification(const NotifyArgs& args) {
    if (args.NotifyID != STONE_OPEN_ELECTRIC_SAW)
        LoadSawTableModel(GetRow<PSawTable>(Player().SawTableForSlice).model);
    else if (const std::optional<bool> shown = args.Args.As<bool>())
        SetShown(*shown);
}

void ElectricSaw::SetShown(bool shown) {
    Vec3 position = GetNode().LocalPosition();
    position.z = shown ? 0 : kHiddenZ;
    GetNode().SetLocalPosition(position);
}

void ElectricSaw::LoadSawTableModel(std::string_view model) {
    // All of them: the level may rise twice in one frame, before the first old model has gone.
    SawTableSlot->DestroyChildren();
    const Ref<Node> table = BundleManager::Instance().InstantiateFrom(Const::SINGLE_MODEL_SAWTABLE_PATH, model);
    table->SetParent(SawTableSlot, Keep::Local);
    table->SetLocalPosition(Vec3(0));
    table->SetLocalRotation(kNoRotation);
    if (const Ref<Animator> animator = table->GetComponent<Animator>())
        animator->SetEnabled(false);
}

void ElectricSaw::OnBeginSlice() {
    GripStone();
    SendNotification(STONE_SLICE_START);
}

void ElectricSaw::OnStoneMoving(float speed) {
    if (speed > kStillSpeed && !SliceVFX->bPlaying)
        SliceVFX->Show();
    StoneSaw::OnStoneMoving(speed);
}

void ElectricSaw::OnCompleteSlice() {
    ReleaseStone();
    SliceVFX->Hide();
    // A stone that the blade missed goes back to its slot unopened, so nothing may look as if it had opened.
    if (SliceStone())
        SendNotification(STONE_SLICE_END);
}

bool ElectricSaw::SliceStone() {
    Node& stone = stoneCtrl->GetNode();
    std::optional<SlicedHull> cut = SlicerExtensions::Slice(stone, GetNode().Position(), GetNode().Right());
    PostSound("Play_QieKaiShunJian");
    PostSound("Stop_QieErDao");
    if (!cut || !cut->IsSplit()) {
        PutStoneBack();
        return false;
    }

    const CutOutcome outcome = CutOutcome::Roll(*stoneCtrl->uStone);
    stone.SetActive(false);
    DropUpperHalf(*cut, outcome);
    KeepLowerHalf(*cut, outcome);
    return true;
}

// The workshop has no way out but a cut, so the player gets another try.
void ElectricSaw::PutStoneBack() {
    stoneCtrl->GetNode().SetLocalPosition(Vec3(0));
    stoneCtrl->RotateStone->SetEnabled(true);
}

void ElectricSaw::DropUpperHalf(const SlicedHull& cut, const CutOutcome& outcome) {
    const Ref<Node> hull = cut.CreateUpperHullWithCore(stoneCtrl->GetNode(), outcome.face);
    AnimateFrom(UpperPosition, WrapInHullParent(hull), UpperAnimatorController)->Destroy(kUpperHalfSeconds);
}

void ElectricSaw::KeepLowerHalf(SlicedHull& cut, const CutOutcome& outcome) {
    const Ref<Node> hull = cut.CreateLowerHullWithCore(stoneCtrl->GetNode(), outcome.face, outcome.crack);
    hull->SetLayer(Const::LAYER_STONE);
    const Ref<Node> hullParent = WrapInHullParent(hull);
    const Ref<SlicedStone> half = hullParent->AddComponent<SlicedStone>();
    half->Init(stoneCtrl->uStone, outcome.result, static_cast<bool>(outcome.crack), false);
    AnimateFrom(LowerPosition, hullParent, LowerAnimatorController);
    Reveal->Play(*half);
    StartRoutine(Complete(half));
}

Routine ElectricSaw::Complete(Ref<SlicedStone> half) {
    SetShown(false);
    co_await Seconds(kRevealSeconds);
    Node& hullParent = half->GetNode();
    const Ref<Node> animRoot = hullParent.Parent();
    hullParent.GetComponent<Animator>()->DestroyComponentNow();
    hullParent.SetParent({}, Keep::World);
    animRoot->Destroy();
    SendNotification(STONE_SLICE_COMPLETE, half);
}

} // namespace Quorvane
