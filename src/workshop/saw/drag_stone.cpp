#include "workshop/saw/drag_stone.h"

#include "foundation/notify/ex_notify.h"
#include "platform/core/time.h"
#include "stone/booth/booth_manager.h"
#include "stone/booth/stone_item_ctrl.h"
#include "workshop/workshop_ctrl.h"

namespace Quorvane {
namespace {

constexpr float kHeavyEnergy = 1;
constexpr float kHeavySensitivity = 0.5f;
constexpr float kMostEnergyAtRest = 2;
constexpr float kEnergyDecay = 0.01f;
constexpr float kStillVelocity = 0.0001f;
constexpr float kVelocityScale = 1000;

// The energy's rules count frames of the length that they were made for, so that a slow machine's push builds up as
// much in the same time.
float Decayed(float energy) {
    return std::max(0.0f, energy - kEnergyDecay * Time::FingerFrames());
}

} // namespace

void DragStone::OnCreate() {
    stoneCtrl = GetComponent<StoneItemCtrl>();
}

void DragStone::OnHold(const Finger&) {
    UStone& stone = *stoneCtrl->uStone;
    if (BoothManager::Instance().pWorkshopCtrl->IsSwallow || stone.Rotating || dragging)
        return;
    if (HasMovedEnough() && IsUpright()) {
        dragging = true;
        stone.Dragging = true;
        tempSensitivity = Sensitivity;
    }
}

void DragStone::OnRelease() {
    dragging = false;
    stoneCtrl->uStone->Dragging = false;
    CallIfSet(OnMoving, 0.0f);
}

void DragStone::Update() {
    const float lastEnergy = energy;
    if (dragging && !stoneCtrl->uStone->Rotating) {
        UpdateEnergy();
        FollowFinger();
    } else {
        energy = std::min(Decayed(energy), kMostEnergyAtRest);
    }
    if (energy != lastEnergy)
        SendNotification(GUIDE_STONE_SLICE_MOVING, energy);
}

void DragStone::UpdateEnergy() {
    energy += velocity * Time::FingerFrames();
    tempSensitivity = energy >= kHeavyEnergy ? kHeavySensitivity : Sensitivity;
    if (velocity < kStillVelocity)
        energy = Decayed(energy);
}

void DragStone::FollowFinger() {
    const Vec2 movement = MeanFingerMovement();
    const Vec3 position = GetNode().Position();
    // Both heights come through the camera, so that its rounding cannot creep a held stone along.
    const Vec3 onScreen = currentCamera->WorldToScreen(position);
    const float gained = currentCamera->ScreenToWorld(onScreen + Vec3(movement * tempSensitivity, 0)).y -
                         currentCamera->ScreenToWorld(onScreen).y;
    // By the real time, as the finger moves, whatever the game's clock does.
    const float seconds = Time::UnscaledDelta();
    velocity = seconds > 0 ? std::sqrt(glm::length(movement) / seconds) / kVelocityScale : 0;

    CallIfSet(OnMoving, gained);
    if (LockForward && gained <= 0)
        return;
    GetNode().SetPosition(position + kUp * gained);
    SendNotification(STONE_MOVE_DRAG, position.y + gained);
}

} // namespace Quorvane
