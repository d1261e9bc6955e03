#include "fuzz/targets/fuzz_targets.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/resources/bundle_manifest.h"

namespace Quorvane::Fuzz {

// A bundle file and every asset in it, as the game opens them; and the manifest of the bundles.
void Bundle(std::string_view input) {
    std::vector<BundleEntry> entries;
    try {
        entries = DecodeBundle(input);
    } catch (const std::runtime_error&) {
    }
    for (const BundleEntry& entry : entries) {
        // Whoever asks for an asset is told, by any exception, that it is damaged.
        try {
            DecodeAsset(entry, nullptr);
        } catch (const std::exception&) {
        }
    }
    try {
        BundleManifest::Decode(input);
    } catch (const std::runtime_error&) {
    }
}

} // namespace Quorvane::Fuzz
