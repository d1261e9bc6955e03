#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Lets its node fall, through everything, until it is far out of sight.
class FallingBody final : public Component {
public:
    Vec3 velocity{0};
    /// Degrees a second, about the world's axes.
    Vec3 spin{0};
    float gravity = 9.81f;

    COMPONENT_FIELDS(Component, velocity, spin, gravity)

private:
    void Update() override;
};

} // namespace Quorvane
