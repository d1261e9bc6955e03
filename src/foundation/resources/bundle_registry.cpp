/*
 * Counts the holders of loaded bundles and steps the asynchronous loads. A request either adds to
 * the count of a loaded bundle or queues a read, and behind it comes an operation that waits.
 * `Update` steps the queue, and a finished read moves its name from `downloadingBundles` to
 * `loadedAssetBundles` or `downloadingErrors`, where `GetLoadedAssetBundle` finds it for the
 * waiting operation. Unloading gives references back, and at zero a bundle leaves the table.
 */
#include "foundation/resources/bundle_registry.h"

#include <fmt/format.h>

#include "foundation/resources/bundle_operations.h"
#include "foundation/util/paths.h"
#include "platform/core/text.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/resources/resources.h"

namespace Quorvane {
namespace {

// Such a bundle is kept by `UnloadAssetBundle` and `Release`, whatever its count;
// `RemoveFromLoadedAssetBundlesDic` doesn't ask.
bool IsShared(std::string_view assetBundleName) {
    return Contains(assetBundleName, "shares");
}

} // namespace

REGISTER_COMPONENT(BundleRegistry);

std::shared_ptr<LoadedBundleData> LoadedBundleData::Read(const std::filesystem::path& file) {
    const auto data = std::make_shared<LoadedBundleData>();
    try {
        data->assetBundle = Service<Resources>().Open(file);
    } catch (const std::runtime_error& error) {
        data->readError = error.what();
    }
    return data;
}

std::shared_ptr<Asset> LoadedBundleData::Load(std::string_view kind, std::string_view name) const {
    // Decoding may load other bundles, and on the way release this one.
    const std::shared_ptr<Bundle> bundle = assetBundle;
    if (!bundle)
        throw std::runtime_error(readError);
    return bundle->Load(kind, name);
}

void LoadedBundleData::OnUnload() {
    assetBundle = nullptr;
    unload.Raise();
}

void LoadedBundleData::OnUnloadTrue() {
    OnUnload();
    Service<Resources>().ReleaseUnused();
}

void BundleRegistry::Startup() {
    Service<Resources>().SetUpdateFolder(Util::GetDataBundlePath(""));
}

void BundleRegistry::SetBaseDownloadingURL(std::string folder) {
    baseDownloadingURL = std::move(folder);
    Service<Resources>().SetUpdateFolder(baseDownloadingURL);
}

std::shared_ptr<BundleLoadOperation> BundleRegistry::Initialize(const std::string& manifestAssetBundleName) {
    // The read is queued ahead of the operation that waits for it, so one pass of `Update` can
    // finish both.
    TryLoadAssetBundle(manifestAssetBundleName, true, false);
    return inProgressOperations.emplace_back(std::make_shared<BundleLoadManifestOperation>(manifestAssetBundleName));
}

std::shared_ptr<BundleLoadAssetOperation> BundleRegistry::LoadAssetAsync(const std::string& assetBundleName,
                                                                         const std::string& assetName,
                                                                         std::string_view type) {
    // Without a manifest this starts nothing, yet the operation is queued all the same: it ends at
    // a later step, so whoever waits for it goes on.
    TryLoadAssetBundle(assetBundleName, false, false);
    const auto operation = std::make_shared<BundleLoadAssetOperationFull>(assetBundleName, assetName, type);
    inProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<BundleLoadLevelOperation> BundleRegistry::LoadLevelAsync(const std::string& assetBundleName,
                                                                         const std::string& levelName,
                                                                         bool isAdditive) {
    TryLoadAssetBundle(assetBundleName, false, true);
    const auto operation = std::make_shared<BundleLoadLevelOperation>(assetBundleName, levelName, isAdditive);
    inProgressOperations.push_back(operation);
    return operation;
}

void BundleRegistry::TryLoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest,
                                        bool isScene) {
    if (!isLoadingAssetBundleManifest && !assetBundleManifest) {
        Log::Error("Failed initialize manifest bundle.");
        return;
    }
    // Goes on to the dependencies only when a read has started, so they are held once per read and
    // not once per request. A scene's dependencies are neither read nor recorded here.
    if (!HoldOrRead(assetBundleName) || isLoadingAssetBundleManifest || isScene)
        return;
    const std::vector<std::string> needed = GetAllDependencies(assetBundleName);
    if (!needed.empty())
        dependencies[assetBundleName] = needed;
    for (const std::string& name : needed)
        HoldOrRead(name);
}

bool BundleRegistry::HoldOrRead(const std::string& assetBundleName) {
    if (const auto loaded = loadedAssetBundles.find(assetBundleName); loaded != loadedAssetBundles.end()) {
        ++loaded->second->referencedCount;
        return false;
    }
    if (!downloadingBundles.insert(assetBundleName).second)
        return false;
    inProgressOperations.push_back(std::make_shared<BundleDownloadFromWebOperation>(
        assetBundleName, Service<Resources>().Locate(assetBundleName)));
    return true;
}

void BundleRegistry::Update() {
    // Walk the live list by position: a scene that is loaded here may start further loads.
    for (size_t position = 0; position < inProgressOperations.size();) {
        // The copied pointer keeps the operation alive through the `erase` below and when new
        // loads make the list grow.
        const std::shared_ptr<BundleLoadOperation> operation = inProgressOperations[position];
        if (operation->Update()) {
            ++position;
            continue;
        }
        // The next operation slides into this position, so `position` stays as it is: with a read
        // at 0 and its load at 1, the load is stepped at 0 in the same pass.
        inProgressOperations.erase(inProgressOperations.begin() + position);
        if (const auto read = std::dynamic_pointer_cast<BundleDownloadOperation>(operation))
            FileRead(*read);
    }
}

void BundleRegistry::FileRead(const BundleDownloadOperation& read) {
    const std::string& name = read.assetBundleName;
    if (read.error.empty()) {
        // Keeps a record that a synchronous load has put there in the meantime, along with its
        // count.
        loadedAssetBundles.try_emplace(name, read.assetBundle);
    } else {
        downloadingErrors.try_emplace(
            name, fmt::format("Failed downloading bundle {} from {}: {}", name, read.GetSourceURL(), read.error));
    }
    // Needed after a failure too, or `IsReading` would stay true and operations would go on
    // waiting.
    downloadingBundles.erase(name);
}

std::shared_ptr<LoadedBundleData> BundleRegistry::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                       std::string* error) const {
    // A stored failure outweighs a loaded record. The text in `error` may come from a dependency,
    // and it stays untouched when a bundle is merely absent, which tells a wait from a failure.
    const auto isUsable = [&](const std::string& name) {
        const auto failure = downloadingErrors.find(name);
        if (failure != downloadingErrors.end() && error)
            *error = failure->second;
        return failure == downloadingErrors.end() && loadedAssetBundles.contains(name);
    };
    if (!isUsable(assetBundleName))
        return nullptr;
    const auto needed = dependencies.find(assetBundleName);
    if (needed != dependencies.end() && !std::ranges::all_of(needed->second, isUsable))
        return nullptr;
    return loadedAssetBundles.at(assetBundleName);
}

std::vector<std::string> BundleRegistry::GetAllDependencies(std::string_view relativePath) const {
    if (!assetBundleManifest)
        return {};
    return assetBundleManifest->GetAllDependencies(NormalizeBundleName(relativePath));
}

void BundleRegistry::AddToLoadedAssetBundlesDic(std::string_view assetBundleName,
                                                std::shared_ptr<LoadedBundleData> bundle) {
    const std::string name = NormalizeBundleName(assetBundleName);
    loadedAssetBundles.try_emplace(name, std::move(bundle));
    if (std::vector<std::string> needed = GetAllDependencies(name); !needed.empty())
        dependencies.try_emplace(name, std::move(needed));
}

void BundleRegistry::RemoveFromLoadedAssetBundlesDic(std::string_view assetBundleName) {
    // `extract` takes the record out of the table first, so listeners of its event can't find it
    // there any more.
    if (const auto removed = loadedAssetBundles.extract(NormalizeBundleName(assetBundleName)))
        removed.mapped()->OnUnloadTrue();
}

void BundleRegistry::UnloadAssetBundle(const std::string& assetBundleName, bool isScene) {
    if (IsShared(assetBundleName))
        return;
    // Has to come before the dependencies: `Release` finds the bundle through
    // `GetLoadedAssetBundle`, which gives null once one of them is gone, and the bundle's count
    // would then stay as it was.
    Release(assetBundleName);
    if (isScene)
        return;
    if (const auto needed = dependencies.extract(assetBundleName)) {
        for (const std::string& name : needed.mapped())
            Release(name);
    }
}

void BundleRegistry::Release(const std::string& assetBundleName) {
    const auto bundle = IsShared(assetBundleName) ? nullptr : GetLoadedAssetBundle(assetBundleName);
    // A count of 2 drops to 1 and the bundle stays; a count of 1 drops to 0 and it leaves the
    // table.
    if (!bundle || --bundle->referencedCount > 0)
        return;
    bundle->OnUnload();
    loadedAssetBundles.erase(assetBundleName);
}

} // namespace Quorvane
