#pragma once

#include <optional>

#include "platform/render/paint_mask.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// Lets the mesh on its node be rubbed away. The mask is made for the mesh that the renderer has when it is first
/// rubbed, and goes to the input `coat` of the renderer's material; a copy of the node starts whole again.
class Paintable final : public Component {
public:
    /// Rubs at the UV where a ray hit the mesh.
    void Erase(Vec2 uv);
    /// From 1 down to 0, counting only texels that the UVs cover.
    float ShareLeft() const { return mask_ ? mask_->ShareLeft() : 1; }

    /// As a share of the mesh's longest side.
    float brushRadius = 0.14f;
    /// The share of the coat that one rub takes off.
    float brushStrength = 0.5f;

    COMPONENT_FIELDS(Component, brushRadius, brushStrength)

private:
    std::optional<PaintMask> mask_;
};

} // namespace Quorvane
