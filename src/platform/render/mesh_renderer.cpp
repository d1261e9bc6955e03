/*
 * Queues a mesh's submeshes for drawing and gives a renderer a material of its own on demand.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace Quorvane {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh)
        return;
    // A submesh without a place in `materials` is not drawn, nor is a material without a submesh.
    const int count = std::min(mesh->SubmeshCount(), static_cast<int>(materials.size()));
    for (int submesh = 0; submesh < count; ++submesh) {
        if (materials[submesh])
            list.AddMesh(mesh, submesh, materials[submesh], GetNode().LocalToWorld());
    }
}

bool MeshRenderer::IsSolid() const {
    // Empty places count as solid, since they draw nothing.
    return std::ranges::all_of(materials, [](const auto& material) { return !material || material->IsOpaque(); });
}

Vec3 MeshRenderer::Middle() const {
    return mesh ? GetNode().ToWorld(mesh->LocalBounds().Center()) : GetNode().Position();
}

// `own_` remembers the material that was last handed out here, so repeated calls copy only once.
// Putting another material in front makes the next call copy again.
Material& MeshRenderer::OwnMaterial() {
    if (materials.empty() || !materials.front())
        SetMaterial(std::make_shared<Material>());
    else if (materials.front() != own_.lock())
        SetMaterial(materials.front()->Copy());
    own_ = materials.front();
    return *materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    materials.resize(std::max<size_t>(materials.size(), 1));
    materials.front() = std::move(material);
}

} // namespace Quorvane
