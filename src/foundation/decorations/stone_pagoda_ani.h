#pragma once

#include "platform/render/sprite_renderer.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// A pagoda with a part that turns and a light that twinkles.
class StonePagodaAni final : public Component {
public:
    Ref<Node> RotatorSp;
    Ref<SpriteRenderer> TwinkleSp;
    float UI_Alpha = 0;
    /// The light's change of opacity in a second.
    float speed = -1;

    COMPONENT_FIELDS(Component, RotatorSp, TwinkleSp, speed)

private:
    void OnStart() override;
    void Update() override;
};

} // namespace Quorvane
