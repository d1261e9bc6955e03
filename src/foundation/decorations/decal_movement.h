#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// Drifts back and forth about the world's x = 0. One that starts beyond its bounds only trembles where it is.
class DecalMovement final : public Component {
public:
    Vec3 m_speed{1, 0, 0};

    COMPONENT_FIELDS(Component, m_speed)

private:
    void Update() override;
};

} // namespace Quorvane
