#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Quorvane {

class Paintable;

/// While it is enabled, a lone finger rubs whatever `Paintable` it is dragged over. That needs a mesh collider.
class PaintBrush final : public Component {
public:
    /// The share of the coat that is left on the piece it last rubbed; 1 before that, and once that piece is gone.
    float ShareLeft() const;

    Ref<Camera> camera;
    LayerMask layers = LayerMask::All();

    COMPONENT_FIELDS(Component, camera, layers)

private:
    void Update() override;
    void RubAt(Vec2 screenPoint);

    Ref<Paintable> rubbed_;
};

} // namespace Quorvane
