/*
 * Raises a torch over the stone in hand and records which of its hidden spots shows the core.
 * ClickStone starts FocusOnStone, which fetches the stone's spots and then sets dragTourchEnable;
 * from then on Update moves the torch with the finger and tests its beam. EndSearch writes the
 * result into the stone before it sends the notifications, and Update rests once the stone counts
 * as identified. BOOTH_GOBACK lowers the torch and sends the stone home.
 */
#include "stone/torch/torch_ctrl.h"

#include "foundation/cameras/rt_camera.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/tables/config.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "guide/beginner_guide_proxy.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"

namespace Quorvane {
namespace {

constexpr const char* kLowered = "Torch_Idle";
constexpr const char* kRaised = "Torch_Stone6";
constexpr float kSettleSeconds = 0.1f;
constexpr float kBeamLength = 0.5f;
constexpr float kLeastSquaredMove = 0.1f;
constexpr int kNoSpotHasCore = -1;

// There has to be a current stone, which is why Update tests dragTourchEnable before it calls
// this.
UStone& Stone() {
    return *BoothManager::Instance().CurrentStoneCtrl()->uStone;
}

} // namespace

REGISTER_COMPONENT(TorchCtrl);

void TorchCtrl::OnCreate() {
    identifyPosScale = ConfigFloat(Const::KEY_STONE_IDENTIFY_POS_SCALE);
}

void TorchCtrl::OnEnable() {
    ExNotify::Instance().RegisterNotify(BOOTH_GOBACK, &TorchCtrl::OnGoBack, this);
}

void TorchCtrl::OnDisable() {
    ExNotify::Instance().UnRegisterNotify(this);
}

void TorchCtrl::ClickStone() {
    pBoothCtrl->SlotAnimator().SetTrigger("Stone_Come");
    StartRoutine(FocusOnStone());
}

Routine TorchCtrl::FocusOnStone() {
    // This is still the length of the clip before the trigger, which is why all of a slot's clips are equally long.
    co_await Seconds(pBoothCtrl->SlotAnimator().StateLength());
    pBoothCtrl->goBackBgPlane->SetActive(true);
    SetStonePosColliderState(true);

    // It is the gap saw's power that decides whether the torch comes up; the torch's own only decides whether it moves.
    if (!Stone().TorchIdentified() && BoothManager::Instance().uTorch.IsHavePower()) {
        torchRoot->SetEnabled(true);
        torchRoot->ResetTrigger(kLowered);
        torchRoot->SetTrigger(kRaised);
        // The trigger needs a moment to take effect; read at once, StateLength could still give
        // the clip that ran before it.
        co_await Seconds(kSettleSeconds);
        co_await Seconds(torchRoot->StateLength());

        // A running animator would hold the torch to its clip, while FollowFinger has to set its
        // position.
        torchRoot->SetEnabled(false);
        lightOfStone->color = identifyColor;
        dragTourchEnable = true;
        fingerMoved = false;
        BeginnerGuideProxy::Instance().CheckGuide(GuideStep::D_ShouDian_TIP3, {this});
    }
    UIManager::Instance().OpenWndBy(Wnd::BoothPreview);
}

void TorchCtrl::SetStonePosColliderState(bool enable) {
    const Node& stone = BoothManager::Instance().CurrentStoneCtrl()->GetNode();
    for (size_t i = 0; i < spots_.size(); ++i) {
        spots_[i] = stone.Find<BoxCollider>(Format("pos{0}", static_cast<int>(i) + 1));
        spots_[i]->SetEnabled(enable);
        spots_[i]->size = Vec3(identifyPosScale);
    }
}

void TorchCtrl::Update() {
    // Without power the torch stays up but stands still; dragTourchEnable remains set, so it moves
    // again once realTorchPower is above zero.
    if (!dragTourchEnable || Stone().TorchIdentified() || BoothManager::Instance().uTorch.realTorchPower <= 0)
        return;
    FollowFinger();
    TestBeam();
}

void TorchCtrl::FollowFinger() {
    const Finger* finger = Service<Input>().OnlyFinger(OverUi::Skip);
    if (!finger)
        return;
    const Vec2 movement = finger->Delta();
    if (!fingerMoved && SquaredLength(movement) > kLeastSquaredMove) {
        fingerMoved = true;
        if (BeginnerGuideProxy::Instance().InGuide()) {
            SendNotification(GUIDE_POLISHING_MOVE);
            SendNotification(GUIDE_TORCH_CHECK_START);
        }
    }

    Node& torch = torchRoot->GetNode();
    const Camera& camera = RTCamera::CameraOf(RTCameraType::Booth);
    // The finger's movement is added to the torch's own place on the screen, so the torch does not
    // jump to the finger. The ray through the new point is then cut with the plane z = distance:
    // from z -10 with a direction z of 0.93, (-0.7 + 10) / 0.93 gives 10 along the ray.
    const Ray ray = camera.ScreenToRay(Vec2(camera.WorldToScreen(torch.Position())) + movement);
    if (ray.direction.z != 0)
        torch.SetPosition(ray.At((distance - ray.origin.z) / ray.direction.z));
}

void TorchCtrl::TestBeam() {
    const Node& torch = torchRoot->GetNode();
    const Ray beam{torch.Position(), torch.Right()};
    for (int spot = 1; spot <= Const::TORCH_POS_COUNT; ++spot) {
        BoxCollider& box = *spots_[spot - 1];
        if (!box.IsEnabled() || !box.Cast(beam, kBeamLength))
            continue;
        // A disabled box marks a spot as met, so each spot counts once and allFound can be read
        // from the boxes.
        box.SetEnabled(false);
        if (spot == Stone().iHaveCoreTorchPosIndex)
            FindCoreAt(spot);
    }
    const bool allFound = std::ranges::none_of(spots_, [](Ref<BoxCollider> box) { return box->IsEnabled(); });
    // The second test keeps a core that was found on the last spot from being overwritten with -1.
    if (allFound && !Stone().TorchIdentified())
        EndSearch(kNoSpotHasCore);
}

void TorchCtrl::FindCoreAt(int spot) {
    EndSearch(spot);
    if (const std::optional<Color> jade = TryParseColor(GetRow<PStoneCore>(Stone().CoreId).colorvalue))
        lightOfStone->color = *jade;
}

void TorchCtrl::EndSearch(int result) {
    Stone().iIdentifiedTorchPosIndex = result;
    Log::Info("end identify");
    PostSound("Stop_QieShiTou");
    SendNotification(TORCH_IDENTIFY_END);
    SendNotification(TORCH_MOVE_BACK);
}

void TorchCtrl::OnGoBack(const NotifyArgs&) {
    if (!BoothManager::Instance().bIdentifyByJMJ)
        StartRoutine(GoBackBooth());
}

Routine TorchCtrl::GoBackBooth() {
    pBoothCtrl->goBackBgPlane->SetActive(false);
    // No wait lies between this and QuitBoothPreview. An Update in between would take the disabled
    // spots for found ones and could record -1.
    SetStonePosColliderState(false);
    QuitBoothPreview();
    pBoothCtrl->SlotAnimator().SetTrigger("Stone_Home");
    co_await Seconds(pBoothCtrl->SlotAnimator().StateLength());
    SendNotification(BUY_STONE_CLOSE_PREVIEW);
}

void TorchCtrl::QuitBoothPreview() {
    dragTourchEnable = false;
    torchRoot->SetEnabled(true);
    torchRoot->SetTrigger(kLowered);
    torchRoot->ResetTrigger(kRaised);
}

} // namespace Quorvane
