#include "workshop/saw/drag_stone.h"

#include "foundation/notify/ex_notify.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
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

float Decayed(float energy) {
    return std::max(0.0f, energy - kEnergyDecay);
}

Vec2 MeanFingerMovement() {
    const std::span<const Finger> fingers = Service<Input>().Fingers();
    Vec2 mean{0};
    for (const Finger& finger : fingers)
        mean += finger.Delta() / static_cast<float>(fingers.size());
    return mean;
}

} // namespace

void DragStone::OnCreate() {
    stoneCtrl = GetComponent<StoneItemCtrl>();
}

void DragStone::OnEnable() {
    Input& input = Service<Input>();
    input.fingerDown.Add(this, &DragStone::HandleFingerDown);
    input.fingerHeld.Add(this, &DragStone::HandleFingerSet);
    input.fingerUp.Add(this, &DragStone::HandleFingerUp);
}

void DragStone::OnDisable() {
    Input& input = Service<Input>();
    input.fingerDown.Remove(this);
    input.fingerHeld.Remove(this);
    input.fingerUp.Remove(this);
}

void DragStone::HandleFingerSet(const Finger&) {
    const Finger* finger = Service<Input>().OnlyFinger();
    if (!running || !finger || BoothManager::Instance().pWorkshopCtrl->IsSwallow)
        return;

    delta += finger->ScaledDelta();
    UStone& stone = *stoneCtrl->uStone;
    if (stone.Rotating || dragging || glm::length(delta) < DragThreshold || !IsVertical(delta))
        return;
    dragging = true;
    stone.Dragging = true;
    tempSensitivity = Sensitivity;
}

void DragStone::HandleFingerUp(const Finger&) {
    dragging = false;
    running = false;
    delta = Vec2(0);
    stoneCtrl->uStone->Dragging = false;
    CallIfSet(OnMoving, 0.0f);
}

bool DragStone::IsVertical(Vec2 movement) const {
    const float fromUp = std::abs(glm::degrees(std::atan2(movement.x, movement.y)));
    return fromUp <= DesiredAngle || fromUp >= 180 - DesiredAngle;
}

void DragStone::Update() {
    const float lastEnergy = energy;
    if (running && dragging && !stoneCtrl->uStone->Rotating) {
        UpdateEnergy();
        FollowFinger();
    } else {
        energy = std::min(Decayed(energy), kMostEnergyAtRest);
    }
    if (energy != lastEnergy)
        SendNotification(GUIDE_STONE_SLICE_MOVING, energy);
}

void DragStone::UpdateEnergy() {
    energy += velocity;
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
    velocity = Time::Delta() > 0 ? std::sqrt(glm::length(movement) / Time::Delta()) / kVelocityScale : 0;

    CallIfSet(OnMoving, gained);
    if (LockForward && gained <= 0)
        return;
    GetNode().SetPosition(position + kUp * gained);
    SendNotification(STONE_MOVE_DRAG, position.y + gained);
}

} // namespace Quorvane
