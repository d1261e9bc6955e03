/*
 * Moves its node by m_speed in each frame and flips the whole velocity, not just x, once x is past
 * 2 either way.
 */
#include "foundation/decorations/decal_movement.h"

#include <cmath>

#include "platform/core/time.h"

namespace Quorvane {
namespace {

constexpr float kTurningPoint = 2;

} // namespace

REGISTER_COMPONENT(DecalMovement);

void DecalMovement::Update() {
    const Vec3 position = GetNode().Position() + m_speed * Time::Delta();
    GetNode().SetPosition(position);
    if (std::abs(position.x) > kTurningPoint)
        m_speed = -m_speed;
}

} // namespace Quorvane
