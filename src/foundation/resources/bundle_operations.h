#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.h"

namespace Quorvane {

struct LoadedBundleData;

/// Work that the `BundleRegistry` steps once a frame, and that a routine can wait for.
class BundleLoadOperation {
public:
    virtual ~BundleLoadOperation() = default;

    /// True while it wants further steps.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
};

/// An asynchronous read of a bundle, which ends with either `assetBundle` or `error`.
class BundleDownloadOperation : public BundleLoadOperation {
public:
    explicit BundleDownloadOperation(std::string name) : assetBundleName(std::move(name)) {}

    bool Update() override;
    bool IsDone() const override { return done; }
    virtual std::string GetSourceURL() const = 0;

    std::string assetBundleName;
    std::shared_ptr<LoadedBundleData> assetBundle;
    std::string error;

private:
    virtual bool downloadIsDone() const = 0;
    virtual void FinishDownload() = 0;

    bool done = false;
};

/// Reads a bundle file. Opening one takes no time to speak of, so it is done at the first step.
class BundleDownloadFromWebOperation final : public BundleDownloadOperation {
public:
    BundleDownloadFromWebOperation(std::string name, std::string location)
        : BundleDownloadOperation(std::move(name)), url(std::move(location)) {}

    std::string GetSourceURL() const override { return url; }

private:
    bool downloadIsDone() const override { return true; }
    void FinishDownload() override;

    std::string url;
};

/// The load of one asset.
class BundleLoadAssetOperation : public BundleLoadOperation {
public:
    /// Null until it is done, after a failure, and for an asset of another class.
    template <class T>
    std::shared_ptr<T> GetAsset() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

protected:
    std::shared_ptr<Asset> asset_;
};

/// Waits for a bundle and all that it needs, and then takes an asset from it. A failure is logged and ends it.
class BundleLoadAssetOperationFull : public BundleLoadAssetOperation {
public:
    BundleLoadAssetOperationFull(std::string bundle, std::string asset, std::string_view kind)
        : assetBundleName(std::move(bundle)), assetName(std::move(asset)), type(kind) {}

    bool Update() override;
    bool IsDone() const override { return done_; }

private:
    std::string assetBundleName;
    std::string assetName;
    std::string type;
    bool done_ = false;
};

/// Loads the manifest and hands it to the registry.
class BundleLoadManifestOperation final : public BundleLoadAssetOperationFull {
public:
    explicit BundleLoadManifestOperation(std::string bundle);

    bool Update() override;
};

/// Loads a scene and opens it.
class BundleLoadLevelOperation final : public BundleLoadAssetOperationFull {
public:
    BundleLoadLevelOperation(std::string bundle, std::string level, bool additive);

    bool Update() override;
    bool HasFailed() const { return IsDone() && !opened_; }

private:
    std::string levelName;
    bool bAdditive;
    bool opened_ = false;
};

/// Stands in for a load whose asset is at hand already.
class BundleLoadAssetOperationSimulation final : public BundleLoadAssetOperation {
public:
    explicit BundleLoadAssetOperationSimulation(std::shared_ptr<Asset> asset) { asset_ = std::move(asset); }

    bool Update() override { return false; }
    bool IsDone() const override { return true; }
};

} // namespace Quorvane
