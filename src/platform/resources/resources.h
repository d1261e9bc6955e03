#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/resources/bundle.h"
#include "platform/resources/text_asset.h"

namespace Quorvane {

class SpriteAtlas;

/// The service that reads the resource pack: built-in resources, bundle files, and the assets that content names.
/// Once it exists, it is the world's `AssetResolver`.
class Resources final : public AssetResolver {
public:
    /// Reads the host's packaged folder.
    Resources();
    explicit Resources(std::filesystem::path packagedFolder);
    ~Resources() override;

    /// The built-in resource at a path such as "Locale/CN". Null when there is none; a damaged one is logged too.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadBuiltIn(T::kAssetKind, path));
    }

    /// Replaces the open scenes with a built-in one. Throws std::runtime_error when there is no such scene.
    void LoadBuiltInScene(const std::string& name);

    /// The asset that content would mean by this name, or null: `Find<Sprite>("RedDot")`.
    template <class T>
    std::shared_ptr<T> Find(std::string_view reference) {
        return std::static_pointer_cast<T>(Resolve(T::kAssetKind, reference));
    }

    std::shared_ptr<Asset> Resolve(std::string_view kind, std::string_view reference) override;

    /// Bundles in this folder, where updates land, are read in place of the packaged ones.
    void SetUpdateFolder(std::filesystem::path folder) { updateFolder_ = std::move(folder); }
    std::filesystem::path Locate(std::string_view bundleName) const;

    /// Throws std::runtime_error on failure. Opening an unchanged file again gives the same bundle, at next to no cost.
    std::shared_ptr<Bundle> Open(const std::filesystem::path& file);

    /// Forgets the bundles of which nothing is held.
    void ReleaseUnused();
    /// The same, a few bundles at the end of each frame from this one on, so that no frame pays for all of them:
    /// coming back to the hall lets go of every window opened on the way. At once when there is no world.
    void ReleaseUnusedGradually();

    /// Forgets one built-in resource, whose file then takes no memory once the asset is no longer held.
    void Release(std::string_view path);

    using AtlasReceiver = std::function<void(std::shared_ptr<SpriteAtlas>)>;

    /// When set, it is asked for the atlas of each sprite that content names, and answers within the call.
    std::function<void(const std::string& tag, const AtlasReceiver& receiver)> atlasRequested;

private:
    class GradualRelease;

    /// Forgets up to `most` unused bundles; false when there were none.
    bool ReleaseSomeUnused(size_t most);
    std::shared_ptr<Asset> LoadBuiltIn(std::string_view kind, std::string_view path);
    std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& bundleName, const std::string& tag);

    std::filesystem::path packagedFolder_;
    std::filesystem::path updateFolder_;
    std::map<std::string, std::shared_ptr<Bundle>> opened_;
    std::unique_ptr<GradualRelease> gradualRelease_;
};

} // namespace Quorvane
