#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// A beam along its node's forward axis, which lights meshes on top of the daylight. One lamp shines at a time.
class Lamp final : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    /// The beam's radius at the lamp, in world units.
    float radius = 0.02f;
    /// The angle between the beam's two sides, in degrees.
    float spread = 10;

    COMPONENT_FIELDS(Component, color, intensity, radius, spread)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvane
