#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/bases/component_singleton.h"
#include "platform/core/asset.h"

namespace Quorvane {

class Image;
class Sprite;
class SpriteRenderer;

/// The game's one road to the bundles. Paths may be in any case. A failure is logged and never raised to the caller.
class BundleManager final : public SingletonForMono<BundleManager> {
public:
    void Startup() override;

    /// Loads the manifest, which asynchronous loads need, and then calls back.
    void Initialize(Action finishCallback);

    /// The asset `loadName`, less its extension, of a folder: `LoadBundle<Texture>(SINGLE_TEXTURE_COMMON_PATH,
    /// "Sky.png")`.
    template <class T>
    std::shared_ptr<T> LoadBundle(std::string_view relativePath, std::string_view loadName) {
        return std::static_pointer_cast<T>(LoadOfKind(T::kAssetKind, relativePath, loadName));
    }

    /// A copy of the template `loadName` of the bundle `relativePath`, which ends in ".ab". A missing bundle gives an
    /// empty node named "error#" and the bundle; a missing template gives nothing.
    Ref<Node> InstantiateGameObject(std::string_view relativePath, std::string_view loadName);

    /// The same for the usual case, a template in a bundle of its own name: `InstantiateFrom(SINGLE_MODEL_STONE_PATH,
    /// model)`.
    Ref<Node> InstantiateFrom(std::string_view folder, std::string_view name);

    /// Shows a sprite of the atlas bundle `relativePath`. When the atlas has no such sprite, nothing changes.
    void SetAssetBundleSprite(Ref<Image> image, std::string_view relativePath, std::string_view loadName);
    void SetAssetBundleSprite(Ref<SpriteRenderer> renderer, std::string_view relativePath, std::string_view loadName);

    /// Makes sure that a bundle and all that it needs are loaded. It takes no reference on one that is loaded already.
    void LoadAssetBundleSync(std::string_view relativePath);

    /// These call back on a later frame, with nothing when the load has failed.
    void LoadBundleAsync(std::string_view assetBundleName, std::string assetName,
                         std::function<void(std::shared_ptr<Asset>)> finishCallback);
    void InstantiateGameObjectAsync(std::string_view assetBundleName, std::string assetName,
                                    std::function<void(Ref<Node>)> finishCallback);

    /// Calls back with `levelName`, or with an empty name when the scene could not be loaded.
    void LoadLevelAsync(std::string_view assetBundleName, std::string levelName, bool isAdditive,
                        std::function<void(const std::string&)> finishCallback);

private:
    std::shared_ptr<Asset> LoadOfKind(std::string_view kind, std::string_view relativePath, std::string_view loadName);
    std::shared_ptr<Sprite> LoadSprite(std::string_view relativePath, std::string_view loadName,
                                       std::string_view failureLabel);
};

} // namespace Quorvane
