#include <set>

#include "foundation/tables/table_data.h"
#include "foundation/tables/table_list.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "platform/render/sprite.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/resources/text_asset.h"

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

/// Reads a table's rows as the game does when it loads the configuration bundle, into a table of its own, so that the
/// game's tables stay as they were. A malformed table is refused.
template <class Row>
void LoadRows(std::string_view text) {
    TableData<Row> table;
    try {
        table.LoadText(text);
    } catch (const JsonError&) {
    }
}

/// A text that is named for a table is read as one, whichever bundle holds it.
void LoadTable(const BundleEntry& entry, const std::shared_ptr<Asset>& asset) {
    if (entry.kind != TextAsset::kAssetKind)
        return;
    const std::string_view text = std::static_pointer_cast<TextAsset>(asset)->text;
#define LOAD_IF_NAMED(Row)                               \
    if (EqualsIgnoringCase(entry.name, TableName(#Row))) \
        LoadRows<Row>(text);
    FOR_EACH_TABLE(LOAD_IF_NAMED)
#undef LOAD_IF_NAMED
}

} // namespace

// A bundle file and every asset in it, as the game opens, draws and loads them; and the manifest of the bundles.
void Bundle(std::string_view input) {
    std::vector<BundleEntry> entries;
    try {
        entries = DecodeBundle(input);
    } catch (const std::runtime_error&) {
    }
    for (const BundleEntry& entry : entries) {
        // Whoever asks for an asset is told, by any exception, that it is damaged.
        std::shared_ptr<Asset> asset;
        try {
            asset = DecodeAsset(entry, nullptr);
            DecodePixels(entry, asset);
        } catch (const std::exception&) {
            continue;
        }
        LoadTable(entry, asset);
    }
    try {
        BundleManifest::Decode(input);
    } catch (const std::runtime_error&) {
    }
}

} // namespace Quorvane::Fuzz
