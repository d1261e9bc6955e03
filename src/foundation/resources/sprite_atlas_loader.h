#pragma once

#include <string>

#include "foundation/bases/component_singleton.h"
#include "platform/resources/resources.h"

namespace Quorvane {

/// Supplies, from their bundles, the atlases of the sprites that templates name.
class SpriteAtlasLoader final : public SingletonForMono<SpriteAtlasLoader> {
public:
    void Startup() override;

    /// Calls back at once, with nothing when the atlas is missing.
    static void AtlasRequested(const std::string& tag, const Resources::AtlasReceiver& callback);
};

} // namespace Quorvane
