/*
 * Startup installs AtlasRequested as the resource service's atlas hook, and it loads the atlas and
 * hands it over within the same call, a tag "ui" becoming "ui.spriteatlas".
 */
#include "foundation/resources/sprite_atlas_loader.h"

#include "foundation/const.h"
#include "foundation/resources/bundle_manager.h"
#include "platform/render/sprite.h"

namespace Quorvane {

REGISTER_COMPONENT(SpriteAtlasLoader);

void SpriteAtlasLoader::Startup() {
    Service<Resources>().atlasRequested = &AtlasRequested;
}

void SpriteAtlasLoader::AtlasRequested(const std::string& tag, const Resources::AtlasReceiver& callback) {
    callback(BundleManager::Instance().LoadBundle<SpriteAtlas>(Const::SPRITE_ATLAS_BASE_PATH, tag + ".spriteatlas"));
}

} // namespace Quorvane
