/*
 * Takes one stone from the booth's offer to a preview or into the workshop, with
 * `uStone->currentStage` as the gate. A tap that hits the stone moves the stage from `BuyArea` to
 * `Preview` and makes its slot the current one, by which the booth and the saw then find it. The
 * notification that the preview has closed moves the stage back. In the workshop the two drag
 * components, idle until then, take over.
 */
#include "stone/booth/stone_item_ctrl.h"

#include "foundation/cameras/module_ctrl.h"
#include "foundation/cameras/rt_camera.h"
#include "foundation/const.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"
#include "stone/booth/booth_ctrl.h"
#include "stone/booth/booth_manager.h"
#include "workshop/saw/drag_stone.h"

namespace Quorvane {

void StoneItemCtrl::OnCreate() {
    GetNode().AddComponent<MeshCollider>();
    RotateStone = GetNode().AddComponent<Quorvane::RotateStone>();
    // Both drags stay off until `MoveStoneWorkspaceSlot`, so a finger on the booth cannot turn or
    // lift a stone.
    RotateStone->SetEnabled(false);
    DragStone = GetNode().AddComponent<Quorvane::DragStone>();
    DragStone->SetEnabled(false);
}

void StoneItemCtrl::OnEnable() {
    Service<Input>().fingerTap.Add(this, &StoneItemCtrl::HandleFingerTap);
    ExNotify::Instance().RegisterNotify(BUY_STONE_CLOSE_PREVIEW, &StoneItemCtrl::OnPreviewClosed, this);
}

void StoneItemCtrl::OnDisable() {
    Service<Input>().fingerTap.Remove(this);
    ExNotify::Instance().UnRegisterNotify(this);
}

void StoneItemCtrl::InitBuy(Ref<BoothCtrl> booth, const RolledStone& rolled) {
    boothCtrl = booth;
    InitTigerBuy(rolled);
    // The record has to be filled first, since both the test and the scale are read from it.
    if (IsPriced())
        TakeTrueScale();
}

void StoneItemCtrl::InitTigerBuy(const RolledStone& rolled) {
    // The tap and the gap saw's measuring both cast against this layer alone, so a stone outside
    // it could be neither picked nor cut.
    GetNode().SetLayer(Const::LAYER_STONE);
    uStone->InitBuy(rolled.index, rolled.stoneId, rolled.coreId, rolled.slot, rolled.hasCore, rolled.mayHaveCore);
}

void StoneItemCtrl::InitBuyClone(const StoneItemCtrl& original) {
    boothCtrl = original.boothCtrl;
    GetNode().SetLayer(Const::LAYER_STONE);
    uStone->InitBuyClone(*original.uStone);
}

void StoneItemCtrl::HandleFingerTap(const Finger& finger) {
    // The bought stone counts as lying in the booth again while it is at the saw, hence the test of the module.
    const bool isOnOffer =
        boothCtrl && ModuleCtrl::Current() == ModuleType::Booth && uStone->currentStage == StoneStage::BuyArea;
    if (!isOnOffer || finger.overUi || BoothManager::Instance().bIsLockStone)
        return;

    // Each listening stone hears the same tap and casts the same ray, and the comparison of nodes
    // lets just the stone that was hit answer.
    const Ray ray = boothCtrl->areaCamera->ScreenToRay(finger.position);
    const std::optional<RayHit> hit = Physics::CastRay(ray, Physics::kUnlimited, Const::LAYER_STONE);
    if (!hit || &hit->collider->GetNode() != &GetNode())
        return;
    if (IsPriced())
        MoveStoneToWNGatherAndOpenWnd();
    else
        MoveStoneToPreviewAndOpenWnd();
}

void StoneItemCtrl::OnPreviewClosed(const NotifyArgs&) {
    // Other stones hear this too, so the test keeps a stone in a later stage from being put back
    // on offer.
    if (uStone->currentStage == StoneStage::Preview)
        uStone->currentStage = StoneStage::BuyArea;
}

void StoneItemCtrl::MoveStoneToPreviewAndOpenWnd() {
    Log::Debug("MoveStoneToPreviewAndOpenWnd---{0}", static_cast<int>(uStone->currentStage));
    if (uStone->currentStage != StoneStage::BuyArea)
        return;
    UIManager::Instance().CloseWndBy(Wnd::BoothArea);
    uStone->currentStage = StoneStage::Preview;
    // While this is set, `HandleFingerTap` ignores taps on every stone.
    BoothManager::Instance().bIsLockStone = true;
    // The slot must be set before the booth is called, since the current stone is looked up by it.
    BoothManager::Instance().iCurrentSlot = uStone->iStoneSlot;
    boothCtrl->InspectCurrentStone();
}

void StoneItemCtrl::MoveStoneToWNGatherAndOpenWnd() {
    if (uStone->currentStage != StoneStage::BuyArea)
        return;
    uStone->currentStage = StoneStage::Preview;
    BoothManager::Instance().iCurrentSlot = uStone->iStoneSlot;
    boothCtrl->WNAreaToPreview();
    UIManager::Instance().OpenWndBy(Wnd::ChargeBoothPreview);
    UIManager::Instance().CloseWndBy(Wnd::ChargeBoothArea);
}

void StoneItemCtrl::MoveStoneWorkspaceSlot() {
    Node& stone = GetNode();
    stone.SetParent(Node::FindInScene("Workshop/Root/SliceSlot"), Keep::Local);
    stone.SetLocalPosition(Vec3(0));
    stone.SetLocalRotation(kNoRotation);
    TakeTrueScale();

    RotateStone->SetEnabled(true);
    // `Init` takes its starting yaw from the node, so it must follow the reset of the rotation
    // above.
    RotateStone->Init(/*checkAngle=*/true);
    DragStone->SetEnabled(true);
    DragStone->LockForward = true;
    DragStone->Init(&RTCamera::CameraOf(RTCameraType::Workshop));
    BeginnerGuideProxy::Instance().CheckGuide(GuideStep::C_DragUpStone, {this});
}

bool StoneItemCtrl::IsPriced() const {
    return uStone->eSpecial == StoneSpecial::WuNiu || uStone->eSpecial == StoneSpecial::WealthGod;
}

void StoneItemCtrl::TakeTrueScale() {
    // The row holds a percentage: 85 gives 0.85. The cast comes before the division to keep the
    // fraction.
    GetNode().SetLocalScale(static_cast<float>(GetRow<PStone>(uStone->StoneId).scale) / 100);
}

} // namespace Quorvane
