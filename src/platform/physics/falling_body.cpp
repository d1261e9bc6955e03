/*
 * Moves and turns its node in each update, and disables itself once the node is below the lowest
 * height.
 */
#include "platform/physics/falling_body.h"

#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kLowestHeight = -100;

} // namespace

REGISTER_COMPONENT(FallingBody);

void FallingBody::Update() {
    Node& node = GetNode();
    const float seconds = Time::Delta();
    const Vec3 before = velocity;
    velocity.y -= gravity * seconds;
    // Under constant gravity the mean of both velocities is exact, so the frame rate does not
    // change the path: one second from rest falls 4.905.
    node.SetPosition(node.Position() + (before + velocity) / 2.0f * seconds);
    node.SetRotation(FromEuler(spin * seconds) * node.Rotation());
    if (node.Position().y < kLowestHeight)
        SetEnabled(false);
}

} // namespace Quorvane
