#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace Quorvane {

/// What the pack tool knows of all the bundles: which needs which, and where content's bare names lead.
class BundleManifest final : public Asset {
public:
    ASSET_KIND("BundleManifest")

    /// Its bundle's name, and its own name in there.
    static constexpr const char* kBundle = "assetbundles";
    static constexpr const char* kAsset = "BundleManifest";

    /// Where an asset lies.
    struct Home {
        /// A bundle name; that of a built-in resource starts with `kBuiltInFolder`.
        std::string bundle;
        /// For a sprite, its atlas; otherwise the asset itself.
        std::string asset;
    };

    /// Throws std::runtime_error on damage.
    static BundleManifest Decode(std::string_view bytes);
    std::string Encode() const;

    /// The bundles that one needs, directly or through others; never itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    /// Null when no asset of that kind answers to the reference, or several do.
    const Home* Find(std::string_view kind, std::string_view reference) const;

    std::map<std::string, std::vector<std::string>> directDependencies;
    /// By kind and reference.
    std::map<std::pair<std::string, std::string>, Home> homes;
};

/// Where the bundles lie in the packaged data.
inline constexpr std::string_view kPackagedBundleFolder = "Android/Resources/assetbundles";

/// Built-in resources are bundles of one asset each, in this folder of the packaged data.
inline constexpr std::string_view kBuiltInFolder = "builtin";

/// The bundle that holds an asset of a folder: its own under "Single" and among the built-ins, else the folder's.
std::string BundleNameFor(std::string_view folder, std::string_view asset);

/// In lower case, with "/" between the folders.
std::string NormalizeBundleName(std::string_view name);

} // namespace Quorvane
