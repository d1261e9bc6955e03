#include <set>

#include "fuzz/targets/fuzz_targets.h"
#include "platform/render/sprite.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/resources/bundle_manifest.h"

namespace Quorvane::Fuzz {
namespace {

/// Decodes the pixels of a texture, or of each page of an atlas, as the renderer does when it first draws them.
void DecodePixels(const BundleEntry& entry, const std::shared_ptr<Asset>& asset) {
    if (entry.kind == Texture::kAssetKind) {
        std::static_pointer_cast<Texture>(asset)->Pixels(RowOrder::BottomUp);
    } else if (entry.kind == SpriteAtlas::kAssetKind) {
        std::set<const Texture*> decoded;
        for (const auto& [name, sprite] : std::static_pointer_cast<SpriteAtlas>(asset)->All()) {
            if (decoded.insert(sprite->texture.get()).second)
                sprite->texture->Pixels(RowOrder::BottomUp);
        }
    }
}

} // namespace

// A bundle file and every asset in it, as the game opens and draws them; and the manifest of the bundles.
void Bundle(std::string_view input) {
    std::vector<BundleEntry> entries;
    try {
        entries = DecodeBundle(input);
    } catch (const std::runtime_error&) {
    }
    for (const BundleEntry& entry : entries) {
        // Whoever asks for an asset is told, by any exception, that it is damaged.
        try {
            DecodePixels(entry, DecodeAsset(entry, nullptr));
        } catch (const std::exception&) {
        }
    }
    try {
        BundleManifest::Decode(input);
    } catch (const std::runtime_error&) {
    }
}

} // namespace Quorvane::Fuzz
