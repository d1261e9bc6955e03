/*
 * Runs the rubbing of one piece: a copy of it stands under a skin, and finger moves carry the
 * grinder over both. A move while grinding reads how much skin is left, turns that into progress
 * for the window, and drives dust, sound and vibration. The window must set gO and stoneModelB and
 * pass itself in before it enables the component, because the finger handlers use them.
 */
#include "workshop/polishing/first_generation/polishing_stage.h"

#include "foundation/sound/sound_manager.h"
#include "foundation/vibrator.h"
#include "platform/core/time.h"
#include "platform/input/finger_listening.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "workshop/polishing/first_generation/mesh_rotate.h"
#include "workshop/polishing/first_generation/polishing_window.h"
#include "workshop/polishing/jadeware.h"
#include "workshop/polishing/polish_tools.h"

namespace Quorvane {
namespace {

constexpr Vec2 kGrinderOffset{-80, 400};
/// The pointer's vertical axis reads a tenth of its movement on the screen.
constexpr float kAxisPerScreenUnit = 0.1f;
constexpr float kWheelTiltSpeed = 15;
constexpr float kDustLingerSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(CPolishIng);

void CPolishIng::OnEnable() {
    ListenToFingers(this, &CPolishIng::OnFingerDown, &CPolishIng::OnFingerHeld, &CPolishIng::OnFingerUp);
}

void CPolishIng::OnDisable() {
    StopListeningToFingers(this);
}

void CPolishIng::GetJinDuImgB_UIPolishingLogic(Ref<Image> _JinDuImgB, Ref<UI_PolishingLogic> _UIPolishingLogic) {
    JinDuImgB = _JinDuImgB;
    window = _UIPolishingLogic;
}

void CPolishIng::EnableDaMo(bool BDaMo) {
    tsTorchRoot->SetActive(BDaMo);
    BCaChu = BDaMo;
}

void CPolishIng::PaoGuangStartClick(const UJade& piece) {
    // Only the first call builds the copy. It gets the MeshRotate that SetBRotation asks for, so
    // GetDistance(true) must come after this.
    if (!stoneModelA) {
        stoneModelA = Instantiate(*gO, tsSlot);
        SetScaleByModel(*tsSlot, stoneModelA->Name());
        stoneModelA->AddComponent<MeshRotate>();
        FitSkin(*stoneModelB->Child(0)->GetComponent<MeshRenderer>(), *gO);
        stoneModelB->SetActive(true);
    }
    ReportPolishStart(piece);
}

void CPolishIng::GetDistance(bool DaMoStart) {
    if (!DaMoStart)
        return;
    EnableDaMo(false);
    SetBRotation(true);
}

void CPolishIng::SetBRotation(bool _BRotation) {
    // Piece and skin are switched together so that they turn as one. Both are given the wheel, and
    // each adds its own turn to it.
    for (const Ref<Node>& mesh : {stoneModelA, stoneModelB->Child(0)}) {
        const Ref<MeshRotate> rotate = mesh->GetComponent<MeshRotate>();
        rotate->BRotation = _BRotation;
        rotate->DaMoLunMesh = DaMoLunMesh;
    }
}

bool CPolishIng::ShowsDust() const {
    return tsTorchRoot->Child(0)->Child(0)->IsActive();
}

void CPolishIng::ShowDust(bool shown) {
    // Finger moves call this repeatedly; without the early return the sound would be posted anew
    // each time.
    if (ShowsDust() == shown)
        return;
    for (const Ref<Node>& effect : tsTorchRoot->Child(0)->Children())
        effect->SetActive(shown);
    PostSound(shown ? "Play_PaoGuang" : "Stop_PaoGuang");
}

void CPolishIng::OnFingerDown(const Finger& finger) {
    if (stoneModelA && stoneModelB->IsActive()) {
        MouseTrack(finger);
        EnableDaMo(true);
    }
    // Lifting the finger hides the grinder but can leave the dust switched on. If it were not
    // cleared here, it would reappear with the grinder, and ShowDust(true) would return early
    // without restarting the sound.
    ShowDust(false);
}

void CPolishIng::OnFingerUp(const Finger&) {
    if (!stoneModelA)
        return;
    EnableDaMo(false);
    PostSound("Stop_PaoGuang");
}

void CPolishIng::OnFingerHeld(const Finger& finger) {
    if (!BCaChu || !Service<Input>().OnlyFinger() || finger.ScaledDelta() == Vec2(0))
        return;
    coverageRatioA = Paint->ShareLeft();
    const float progress = PolishProgress(coverageRatioA, window->GetPercentage());
    ShowProgress(progress);
    MouseTrack(finger);
    SetVFXAct(progress);
    if (window->BGetVFXAct)
        Vibrator::Trigger();
    SendNotification(GUIDE_POLISHING_MOVE);
}

void CPolishIng::MouseTrack(const Finger& finger) {
    MoveUnderScreenPoint(*tsTorchRoot, finger.position + kGrinderOffset);
    tsTorchSelf->RotateLocal(kRight, finger.Delta().y * kAxisPerScreenUnit * kWheelTiltSpeed * Time::kFingerFrame);
}

void CPolishIng::ShowProgress(float progress) {
    JinDuImgB->fillAmount = progress;
    window->Setm_BaiFenBi(progress * 100);
    // Stages count from 1 and praises from 0, so stage 3 shows praise 2; stage 0 has none.
    if (const int stage = GetStage(progress); stage > 0)
        window->SetGuangZeDuText(stage - 1);
    if (progress >= 1) {
        window->DaMoWanCheng();
        // With the skin hidden, OnFingerDown no longer brings the grinder back.
        stoneModelB->SetActive(false);
    }
}

void CPolishIng::SetVFXAct(float progress) {
    // An unchanged share means that the move removed no skin. Going from 0.80 to 0.78 raises dust;
    // another move at 0.78 starts the wait, which stops the dust if the share is still 0.78 after
    // 0.3 seconds.
    if (progress == 1 || coverageRatioA == UIBFanWei) {
        StartRoutine(StopDustUnlessRubbed(coverageRatioA));
        return;
    }
    UIBFanWei = coverageRatioA;
    window->SetVFXAct(true);
}

Routine CPolishIng::StopDustUnlessRubbed(float shareLeft) {
    co_await Seconds(kDustLingerSeconds);
    if (Paint->ShareLeft() == shareLeft)
        window->SetVFXAct(false);
}

} // namespace Quorvane
