#pragma once

#include <memory>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Quorvane {

/// Shows a mesh, each submesh with the material in the same place of `materials`.
class MeshRenderer final : public Drawable {
public:
    void Draw(DrawList& list) override;
    bool IsSolid() const override;
    /// A mesh may lie well away from its node, as a backdrop behind a camera's pivot does.
    Vec3 Middle() const override;

    /// Its first material, to be changed for this renderer alone: a shared one is replaced by a copy first.
    Material& OwnMaterial();
    /// Replaces its first material.
    void SetMaterial(std::shared_ptr<Material> material);

    std::shared_ptr<Mesh> mesh;
    /// Shared with every other user: change a value through OwnMaterial.
    std::vector<std::shared_ptr<Material>> materials;

    COMPONENT_FIELDS(Drawable, mesh, materials)

private:
    std::weak_ptr<Material> own_;
};

} // namespace Quorvane
