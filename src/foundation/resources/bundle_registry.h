#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/bases/component_singleton.h"

namespace Quorvane {

class Bundle;
class BundleDownloadOperation;
class BundleLoadAssetOperation;
class BundleLoadLevelOperation;
class BundleLoadOperation;
class BundleManifest;

/// A loaded bundle and the count of its holders.
struct LoadedBundleData {
    /// Never fails: a file that cannot be read leaves `assetBundle` empty.
    static std::shared_ptr<LoadedBundleData> Read(const std::filesystem::path& file);

    /// Null when the bundle has no such asset. Throws when the file was unreadable or the asset is damaged.
    std::shared_ptr<Asset> Load(std::string_view kind, std::string_view name) const;

    /// Lets go of the bundle. What was taken from it lives on with those who hold it.
    void OnUnload();
    /// Also frees what was taken from it, unless something still holds that.
    void OnUnloadTrue();

    std::shared_ptr<Bundle> assetBundle;
    std::string readError;
    int referencedCount = 1;
    Event<> unload;
};

/// Which bundles are loaded and who needs them; it also steps the asynchronous loads. Names here are in lower case.
class BundleRegistry final : public SingletonForMono<BundleRegistry> {
public:
    void Startup() override;

    std::shared_ptr<BundleLoadOperation> Initialize(const std::string& manifestAssetBundleName);
    /// An empty `type` asks for an asset of any kind.
    std::shared_ptr<BundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                             const std::string& assetName, std::string_view type);
    std::shared_ptr<BundleLoadLevelOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                             const std::string& levelName, bool isAdditive);

    /// Gives back one reference, and unless it is a scene's, one on each dependency. Shared bundles stay for good.
    void UnloadAssetBundle(const std::string& assetBundleName, bool isScene);

    /// Null unless the bundle and all that it needs are loaded. `error` gets the text of a read that has failed.
    std::shared_ptr<LoadedBundleData> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                           std::string* error = nullptr) const;
    /// Empty without a manifest.
    std::vector<std::string> GetAllDependencies(std::string_view relativePath) const;
    void AddToLoadedAssetBundlesDic(std::string_view assetBundleName, std::shared_ptr<LoadedBundleData> bundle);
    /// Unloads a bundle whoever holds it.
    void RemoveFromLoadedAssetBundlesDic(std::string_view assetBundleName);

    bool IsReading() const { return !downloadingBundles.empty(); }
    /// A failed read stays failed, unless the player asks for another try.
    void ForgetFailure(const std::string& assetBundleName) { downloadingErrors.erase(assetBundleName); }

    const std::string& GetAssetBundleBaseDownloadingURL() const { return baseDownloadingURL; }
    void SetBaseDownloadingURL(std::string folder);
    bool HasManifest() const { return assetBundleManifest != nullptr; }
    void SetManifest(std::shared_ptr<BundleManifest> manifest) { assetBundleManifest = std::move(manifest); }

private:
    void Update() override;

    void TryLoadAssetBundle(const std::string& assetBundleName, bool isLoadingAssetBundleManifest, bool isScene);
    /// Takes a reference on a loaded bundle, or reads it. True when that has started a read.
    bool HoldOrRead(const std::string& assetBundleName);
    void FileRead(const BundleDownloadOperation& read);
    void Release(const std::string& assetBundleName);

    std::string baseDownloadingURL;
    std::shared_ptr<BundleManifest> assetBundleManifest;
    std::set<std::string> downloadingBundles;
    std::map<std::string, std::string> downloadingErrors;
    std::vector<std::shared_ptr<BundleLoadOperation>> inProgressOperations;
    std::map<std::string, std::vector<std::string>> dependencies;
    std::map<std::string, std::shared_ptr<LoadedBundleData>> loadedAssetBundles;
};

} // namespace Quorvane
