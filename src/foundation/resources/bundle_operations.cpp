/*
 * Steps the asynchronous loads: each `Update` returns true while it wants another step and false
 * once it has ended, well or badly. The read opens a bundle's file; the other operations wait for
 * the registry to hold that bundle and take an asset from it. The manifest and scene operations
 * build on that wait and then hand over what was loaded.
 */
#include "foundation/resources/bundle_operations.h"

#include <fmt/format.h>

#include "foundation/resources/bundle_registry.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace Quorvane {

bool BundleDownloadOperation::Update() {
    if (!done && downloadIsDone()) {
        FinishDownload();
        done = true;
    }
    return !done;
}

void BundleDownloadFromWebOperation::FinishDownload() {
    const std::shared_ptr<LoadedBundleData> read = LoadedBundleData::Read(url);
    // Takes the place of an exception from `exists`; a path that can't be checked falls through to
    // the read's own error.
    std::error_code unreadable;
    if (read->assetBundle)
        assetBundle = read;
    else if (std::filesystem::exists(url, unreadable))
        error = fmt::format("{} is not a valid asset bundle.", assetBundleName);
    else
        error = read->readError;
}

bool BundleLoadAssetOperationFull::Update() {
    const BundleRegistry& registry = BundleRegistry::Instance();
    std::string downloadingError;
    const auto bundle = registry.GetLoadedAssetBundle(assetBundleName, &downloadingError);
    // With no read under way, as when there is no manifest, the bundle would never come.
    if (!bundle && downloadingError.empty() && registry.IsReading())
        return true;

    // Set on failure as well, so that a waiting routine goes on with a null asset.
    done_ = true;
    if (!downloadingError.empty())
        Log::Error("{}", downloadingError);
    try {
        asset_ = bundle ? bundle->Load(type, assetName) : nullptr;
    } catch (const std::exception& error) {
        Log::Error("LoadBundle Error: {}, {}, {}", assetBundleName, assetName, error.what());
    }
    return false;
}

BundleLoadManifestOperation::BundleLoadManifestOperation(std::string bundle)
    : BundleLoadAssetOperationFull(std::move(bundle), BundleManifest::kAsset, BundleManifest::kAssetKind) {}

bool BundleLoadManifestOperation::Update() {
    if (BundleLoadAssetOperationFull::Update())
        return true;
    // A failed load passes null, which leaves the registry without a manifest.
    BundleRegistry::Instance().SetManifest(GetAsset<BundleManifest>());
    return false;
}

// The base is built first and copies `level`, so the move into `levelName` comes after the last
// use.
BundleLoadLevelOperation::BundleLoadLevelOperation(std::string bundle, std::string level, bool additive)
    : BundleLoadAssetOperationFull(std::move(bundle), level, Template::kAssetKind),
      levelName(std::move(level)),
      bAdditive(additive) {}

bool BundleLoadLevelOperation::Update() {
    if (BundleLoadAssetOperationFull::Update())
        return true;
    if (const auto scene = GetAsset<Template>()) {
        World::Current().LoadScene(levelName, CopyTree(scene->Root()), bAdditive);
        opened_ = true;
    }
    return false;
}

} // namespace Quorvane
