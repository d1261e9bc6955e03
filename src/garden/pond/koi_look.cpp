/*
 * Derives the look of the swimming koi from how their nodes move, so whatever moves a koi need not
 * report its speed or turns. `KoiBody` compares position and heading with the last frame, eases
 * the result and hands it to the materials of body and shadow. `PondRipples` works apart from it
 * and feeds one koi position a frame to the water.
 */
#include "garden/pond/koi_look.h"

#include <cmath>

#include "foundation/decorations/shallow_water.h"
#include "garden/pond/fish_ai.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {
namespace {

constexpr float kRestingBeats = 0.45f;
constexpr float kBeatsPerSpeed = 1.1f;
constexpr float kMostCurl = 1;
constexpr float kCurlPerTurn = 0.9f; ///< Radians a second that bend the body fully.
constexpr float kEase = 6;           ///< How quickly the look follows the motion, a second.

float Heading(const Node& node) {
    const Vec3 forward = node.Forward();
    return std::atan2(forward.x, forward.z);
}

// Brings a difference of headings into half a turn either way. From 3.1 to -3.1 is -6.2, which
// becomes about 0.08, a slight turn and not a nearly full one.
float Unwound(float angle) {
    return std::remainder(angle, 2 * glm::pi<float>());
}

} // namespace

REGISTER_COMPONENT(KoiBody);
REGISTER_COMPONENT(PondRipples);

void KoiBody::OnStart() {
    // Without these starting values the first frame would measure a leap from the origin as speed.
    lastPosition_ = GetNode().Position();
    lastHeading_ = Heading(GetNode());
    // A random place in the wave keeps the koi from beating in step.
    phase_ = Random::Value();
    if (body && shadow) {
        // The shadow takes the outline of whatever kind this koi turned out to be.
        Material& dark = shadow->OwnMaterial();
        dark.SetTexture(Material::kMainTexture, body->OwnMaterial().GetTexture(Material::kMainTexture));
    }
}

void KoiBody::LateUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0)
        return;
    const Vec3 position = GetNode().Position();
    const float speed = glm::length(position - lastPosition_) / seconds;
    const float heading = Heading(GetNode());
    const float turn = Unwound(heading - lastHeading_) / seconds;
    lastPosition_ = position;
    lastHeading_ = heading;

    // At 60 frames a second this is 0.1. The limit of 1 keeps a long frame from overshooting the
    // target.
    const float follow = std::min(1.0f, kEase * seconds);
    beats_ += (kRestingBeats + speed * kBeatsPerSpeed - beats_) * follow;
    // The bend is opposite in sign to the turn: 0.45 radians a second aims at -0.5, and from 0.9
    // on it stays at -1.
    curl_ += (glm::clamp(-turn / kCurlPerTurn, -kMostCurl, kMostCurl) - curl_) * follow;
    // Keep the wave's place when its pace changes, or the tail would jump.
    phase_ = std::fmod(phase_ + (beats_ - kRestingBeats) * seconds, 1.0f);
    for (const Ref<MeshRenderer>& renderer : {body, shadow}) {
        if (renderer)
            Shape(renderer->OwnMaterial());
    }
}

void KoiBody::Shape(Material& material) const {
    // The material gets the resting pace whatever the speed; the beats above it reach the picture
    // through the phase.
    material.SetFloat("beats", kRestingBeats);
    material.SetFloat("phase", phase_);
    material.SetFloat("curl", curl_);
}

void PondRipples::OnCreate() {
    water_ = GetComponent<ShallowWater>();
}

void PondRipples::Update() {
    if (!water_ || !fishes)
        return;
    const int count = fishes->ChildCount();
    if (count == 0) {
        // Input is set to last until cleared, so the last koi's touch would otherwise remain.
        water_->ClearInput();
        return;
    }
    // Taken modulo the present count, the index stays valid when koi were added or removed since
    // the last frame.
    next_ = (next_ + 1) % count;
    const Vec3 local = GetNode().ToLocal(fishes->Child(next_)->Position());
    // Moves the water's middle to 0.5: with a width of 10, a local x of -5 gives 0 and 5 gives 1.
    const Vec2 texCoord(local.x / size.x + 0.5f, local.z / size.y + 0.5f);
    water_->SetInputPosition(texCoord, kWakeSize, kWakeCore, true, ShallowWater::kUntilCleared);
}

} // namespace Quorvane
