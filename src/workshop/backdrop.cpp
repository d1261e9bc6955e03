/*
 * Loads the named texture from the common texture path and makes it the main texture of the
 * plane's own material.
 */
#include "workshop/backdrop.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "platform/render/mesh_renderer.h"

namespace Quorvane {

void SetStageBackdrop(MeshRenderer& plane, std::string_view textureName) {
    const auto texture = BundleManager::Instance().LoadBundle<Texture>(Const::SINGLE_TEXTURE_COMMON_PATH, textureName);
    plane.OwnMaterial().SetMainTexture(texture);
}

} // namespace Quorvane
