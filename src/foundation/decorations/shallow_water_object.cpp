/*
 * Turns the place of a node into touches on the water. The base calls DoUpdate from either Update
 * or FixedUpdate, as _usePhysicsStep says, and the character overrides it to probe for water.
 */
#include "foundation/decorations/shallow_water_object.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/physics/collider_3d.h"

namespace Quorvane {
namespace {

constexpr float kProbeLength = 5;

} // namespace

REGISTER_COMPONENT(ShallowWaterObject);
REGISTER_COMPONENT(ShallowWaterCharacter);
REGISTER_COMPONENT(ShallowWaterDripper);
REGISTER_COMPONENT(MouseController);

void ShallowWaterObject::Update() {
    if (!_usePhysicsStep)
        DoUpdate();
}

void ShallowWaterObject::FixedUpdate() {
    if (_usePhysicsStep)
        DoUpdate();
}

void ShallowWaterCharacter::DoUpdate() {
    const Vec3 up = GetNode().Up();
    // The ray starts five units above the node and runs back down to it, so it meets the surface
    // from its upper side.
    const auto hit = Physics::CastRay({GetNode().Position() + up * kProbeLength, -up}, kProbeLength, _waterLayers);
    const Ref<ShallowWater> water = hit ? hit->collider->GetComponent<ShallowWater>() : nullptr;
    if (water)
        water->SetInputPosition(hit->uv, _inputSize, _minInputSize, _inputPush, ShallowWater::kUntilCleared);
    else if (_lastWater)
        _lastWater->ClearInput();
    _lastWater = water;
}

bool MouseController::CheckGuiRaycastObjects() const {
    return std::ranges::any_of(Service<Input>().Fingers(), &Finger::overUi);
}

} // namespace Quorvane
