/*
 * Turns a node either at a steady rate or after a finger, with BRotation winning over a drag. A
 * held finger moves only the target angles; Update brings the current angles towards them and
 * writes these to the node.
 */
#include "workshop/polishing/first_generation/mesh_rotate.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/input/finger.h"
#include "platform/physics/collider_3d.h"

namespace Quorvane {
namespace {

constexpr float kFullTurn = 360;
constexpr float kMostPitch = 20;

} // namespace

REGISTER_COMPONENT(MeshRotate);

void MeshRotate::OnCreate() {
    GetNode().GetOrAddComponent<MeshCollider>();
    TakeAngles();
}

// Targets and current angles restart from the node's own, so that yaw carries on from where the
// mesh now faces.
void MeshRotate::TakeAngles() {
    const Vec3 angles = GetNode().LocalEuler();
    Yaw = currentYaw = angles.y;
    Pitch = currentPitch = angles.x;
}

void MeshRotate::OnHold(const Finger& finger) {
    if (!IsPressed())
        return;
    rotating = rotating || (HasMovedEnough() && (!needCheckAngle || IsSideways()));
    if (rotating) {
        Yaw -= finger.Delta().x * YawSensitivity;
        Pitch += finger.Delta().y * PitchSensitivity;
    }
}

void MeshRotate::Update() {
    if (BRotation)
        TurnByItself();
    else if (rotating)
        FollowFinger();
}

void MeshRotate::FollowFinger() {
    // The exponential keeps the catch-up independent of the frame rate. With Dampening 10 and a
    // frame of 0.02 seconds the factor is 1 - e^-0.2, about 0.18; with 0 the mesh never follows.
    const float factor = Dampening < 0 ? 1 : 1 - std::exp(-Dampening * Time::Delta());
    currentYaw = std::lerp(currentYaw, Yaw, factor);
    currentPitch = std::lerp(currentPitch, Pitch, factor);
    currentPitch = currentPitch > 0 ? std::clamp(currentPitch, kFullTurn, kFullTurn + kMostPitch)
                                    : std::max(currentPitch, -kMostPitch);
    GetNode().SetLocalEuler({currentPitch, currentYaw, GetNode().LocalEuler().z});
}

void MeshRotate::TurnByItself() {
    // A tilt about x is dropped, and the rest of the local rotation with it, before the turn about
    // the world's vertical axis.
    if (GetNode().LocalRotation().x != 0)
        GetNode().SetLocalRotation(kNoRotation);
    GetNode().RotateWorld(-kUp, _RotationStoneSpeed * Time::Delta());
    if (DaMoLunMesh)
        DaMoLunMesh->RotateLocal(kUp, _RotationYMPSpeed * Time::Delta());
}

} // namespace Quorvane
