#pragma once

#include <optional>

#include "platform/navigation/swim_area.h"

namespace Quorvane {

/// Swims its node, nose (+z) first and in curves, to a destination in the scene's active `SwimArea`.
class SwimAgent final : public Component {
public:
    /// Puts it on the nearest point of the water, at rest.
    void Place(Vec3 point);
    /// Heads for the nearest point of the water.
    void SetDestination(Vec3 point);
    /// From the agent to its destination; zero when it has none or has arrived.
    Vec3 RemainingWay() const { return destination_ ? *destination_ - GetNode().Position() : Vec3(0); }
    float RemainingDistance() const { return glm::length(RemainingWay()); }

    /// The speed that it strives for.
    float speed = 1;
    float acceleration = 1;
    /// Degrees a second.
    float turnSpeed = 140;

    COMPONENT_FIELDS(Component, speed, acceleration, turnSpeed)

private:
    void Update() override;
    /// Turns and swims on for so long. Whether it has still to go on.
    bool Swim(float seconds);

    /// Gives the angle still to be turned, in radians.
    float TurnTowards(Vec3 way, float seconds);
    float SafeSpeed(float distance, float angleOff) const;
    Vec3 InWater(Vec3 point);

    Ref<SwimArea> water_;
    std::optional<Vec3> destination_;
    float currentSpeed_ = 0;
};

} // namespace Quorvane
