/*
 * Passes each rub on to a mask built at the first one, and does nothing while the node has no
 * renderer or no mesh.
 */
#include "platform/render/paintable.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Quorvane {

REGISTER_COMPONENT(Paintable);

void Paintable::Erase(Vec2 uv) {
    const auto renderer = GetNode().GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return;
    if (!mask_)
        mask_.emplace(*renderer->mesh);
    mask_->Erase(uv, brushRadius, brushStrength);
    renderer->OwnMaterial().SetTexture("coat", mask_->GetTexture());
}

} // namespace Quorvane
