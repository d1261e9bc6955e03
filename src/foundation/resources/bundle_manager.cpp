/*
 * Loads bundles, assets, nodes, sprites and scenes, either at once or through routines, and leaves
 * the bookkeeping to the `BundleRegistry`. A synchronous load borrows the bundle for its own
 * length: the bundle and its dependencies are read if need be, the asset is taken out, and a
 * reference goes back when the call ends. An asynchronous load starts a routine that queues an
 * operation in the registry, waits until it is done, and then calls back. `Initialize` has to
 * finish before the asynchronous loads, since the registry starts no read for them without a
 * manifest.
 */
#include "foundation/resources/bundle_manager.h"

#include <fmt/format.h>

#include "foundation/resources/bundle_operations.h"
#include "foundation/resources/bundle_registry.h"
#include "foundation/util/paths.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/resources/resources.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"

namespace Quorvane {
namespace {

// Cuts at the last dot, so "a.b.png" gives "a.b"; a name without a dot comes back whole, since
// `substr` takes `npos` as the full length. The result is a view into the argument.
std::string_view WithoutExtension(std::string_view name) {
    return name.substr(0, name.rfind('.'));
}

/// A bundle for the length of one synchronous load. It always gives a reference back, even though it takes none on a
/// bundle that is loaded already: then it is another holder's reference that goes.
class BorrowedBundle {
public:
    // A bundle read here starts with a count of 1, which the destructor takes to 0, so it is
    // unloaded with the borrower unless its name marks it as shared. `data` is null when an
    // earlier read of the bundle or of a dependency has failed.
    BorrowedBundle(BundleManager& manager, std::string_view relativePath) : name(NormalizeBundleName(relativePath)) {
        manager.LoadAssetBundleSync(name);
        data = registry_.GetLoadedAssetBundle(name);
    }
    ~BorrowedBundle() { registry_.UnloadAssetBundle(name, false); }
    BorrowedBundle(const BorrowedBundle&) = delete;
    BorrowedBundle& operator=(const BorrowedBundle&) = delete;

    std::string name;
    std::shared_ptr<LoadedBundleData> data;

private:
    BundleRegistry& registry_ = BundleRegistry::Instance();
};

// Passes no result on: the callback runs after a failed load too, and the registry's `HasManifest`
// tells the difference.
Routine AwaitManifest(std::shared_ptr<BundleLoadOperation> operation, Action finishCallback) {
    co_await operation;
    CallIfSet(finishCallback);
}

// The strings are taken by value because the routine goes on after its caller has returned, when
// views or references might dangle.
Routine LoadBundleAsyncInternal(std::string bundleName, std::string assetName,
                                std::function<void(std::shared_ptr<Asset>)> finishCallback) {
    const auto operation = BundleRegistry::Instance().LoadAssetAsync(bundleName, assetName, {});
    co_await operation;
    const std::shared_ptr<Asset> asset = operation->GetAsset<Asset>();
    if (asset)
        BundleRegistry::Instance().UnloadAssetBundle(bundleName, false);
    else
        Log::Error("LoadBundleAsync prefab == null--->{}, {}", bundleName, assetName);
    CallIfSet(finishCallback, asset);
}

Routine InstantiateGameObjectAsyncInternal(std::string bundleName, std::string assetName,
                                           std::function<void(Ref<Node>)> finishCallback) {
    const auto operation = BundleRegistry::Instance().LoadAssetAsync(bundleName, assetName, Template::kAssetKind);
    co_await operation;
    Ref<Node> copy;
    if (const auto source = operation->GetAsset<Template>()) {
        copy = Instantiate(*source);
        BundleRegistry::Instance().UnloadAssetBundle(bundleName, false);
    } else {
        Log::Error("InstantiateGameObjectAsyncInternal prefab == null--->{}, {}", bundleName, assetName);
    }
    CallIfSet(finishCallback, copy);
}

Routine LoadLevelAsyncInternal(std::string bundleName, std::string levelName, bool isAdditive,
                               std::function<void(const std::string&)> finishCallback) {
    const auto operation = BundleRegistry::Instance().LoadLevelAsync(bundleName, levelName, isAdditive);
    co_await operation;
    // Passes true because a scene's load takes no references on dependencies, so there are none to
    // give back.
    BundleRegistry::Instance().UnloadAssetBundle(bundleName, true);
    CallIfSet(finishCallback, operation->HasFailed() ? std::string() : levelName);
}

} // namespace

REGISTER_COMPONENT(BundleManager);

void BundleManager::Startup() {
    BundleRegistry::Instance().Startup();
}

void BundleManager::Initialize(Action finishCallback) {
    BundleRegistry& registry = BundleRegistry::Instance();
    // Has to come first: the registry's `Initialize` looks up the manifest's file at once, and the
    // folder set here is where updates are found.
    registry.SetBaseDownloadingURL(
        fmt::format("{}/{}/", Util::DataResourcePath().string(), Util::MANIFEST_ASSETBUNDLE_NAME));
    // Gives back the reference of an earlier call, so that the manifest is read afresh once nobody
    // holds it; on the first call there is nothing to release.
    registry.UnloadAssetBundle(Util::MANIFEST_ASSETBUNDLE_NAME, false);
    StartRoutine(AwaitManifest(registry.Initialize(Util::MANIFEST_ASSETBUNDLE_NAME), std::move(finishCallback)));
}

void BundleManager::LoadAssetBundleSync(std::string_view relativePath) {
    BundleRegistry& registry = BundleRegistry::Instance();
    // The manifest's list is complete, so the dependencies' own lists would add nothing.
    std::vector<std::string> names = registry.GetAllDependencies(relativePath);
    names.insert(names.begin(), NormalizeBundleName(relativePath));
    for (const std::string& name : names) {
        if (!registry.GetLoadedAssetBundle(name))
            registry.AddToLoadedAssetBundlesDic(name, LoadedBundleData::Read(Service<Resources>().Locate(name)));
    }
}

// The asset's own name picks the bundle: "Sky.png" is looked for as "Sky", in the bundle that
// `BundleNameFor` gives for the folder and "Sky". `LoadBundle` casts the result without a check,
// so the kind passed here has to be that of its type.
std::shared_ptr<Asset> BundleManager::LoadOfKind(std::string_view kind, std::string_view relativePath,
                                                 std::string_view loadName) {
    const std::string_view assetName = WithoutExtension(loadName);
    const BorrowedBundle bundle(*this, BundleNameFor(relativePath, assetName));
    try {
        return bundle.data ? bundle.data->Load(kind, assetName) : nullptr;
    } catch (const std::exception& error) {
        Log::Error("LoadBundle Error: {}, {}, {}", bundle.name, loadName, error.what());
        return nullptr;
    }
}

Ref<Node> BundleManager::InstantiateGameObject(std::string_view relativePath, std::string_view loadName) {
    // Declared outside the `try`, so that the handler can still name the bundle and the reference
    // goes back after the copy is made.
    const BorrowedBundle bundle(*this, relativePath);
    if (!bundle.data || !bundle.data->assetBundle) {
        Log::Error("InstantiateGameObject Error: {}, {}", bundle.name, loadName);
        return Node::Create("error#" + bundle.name);
    }
    try {
        const auto source = bundle.data->assetBundle->Load<Template>(loadName);
        if (!source)
            throw std::runtime_error("the bundle has no such template");
        return Instantiate(*source);
    } catch (const std::exception& error) {
        Log::Error("InstantiateGameObject Exception Error: {}, {}, {}", bundle.name, loadName, error.what());
        return {};
    }
}

Ref<Node> BundleManager::InstantiateFrom(std::string_view folder, std::string_view name) {
    return InstantiateGameObject(BundleNameFor(folder, name), name);
}

std::shared_ptr<Sprite> BundleManager::LoadSprite(std::string_view relativePath, std::string_view loadName,
                                                  std::string_view failureLabel) {
    const BorrowedBundle bundle(*this, relativePath);
    if (!bundle.data) {
        Log::Error("SetAssetBundleSprite Error: {}, {}", bundle.name, loadName);
        return nullptr;
    }
    try {
        // The atlas bears the bundle's file name: for "ui/icons.ab" the slash is at 2, the file
        // name starts at 3, and the atlas is "icons". Without a slash, `npos + 1` wraps to 0 and
        // the whole name is used.
        const std::string_view fileName = std::string_view(bundle.name).substr(bundle.name.rfind('/') + 1);
        const auto atlas = bundle.data->Load(SpriteAtlas::kAssetKind, WithoutExtension(fileName));
        if (!atlas)
            throw std::runtime_error("the bundle has no atlas");
        return static_cast<SpriteAtlas&>(*atlas).GetSprite(loadName);
    } catch (const std::exception& error) {
        Log::Error("{}: {}, {}, {}", failureLabel, bundle.name, loadName, error.what());
        return nullptr;
    }
}

void BundleManager::SetAssetBundleSprite(Ref<Image> image, std::string_view relativePath, std::string_view loadName) {
    const auto sprite = LoadSprite(relativePath, loadName, "SetAssetBundleSprite Exception ");
    if (sprite && image)
        image->sprite = sprite;
}

void BundleManager::SetAssetBundleSprite(Ref<SpriteRenderer> renderer, std::string_view relativePath,
                                         std::string_view loadName) {
    const auto sprite = LoadSprite(relativePath, loadName, "SetAssetBundleSprite Exception Error");
    if (sprite && renderer)
        renderer->sprite = sprite;
}

void BundleManager::LoadBundleAsync(std::string_view assetBundleName, std::string assetName,
                                    std::function<void(std::shared_ptr<Asset>)> finishCallback) {
    Log::Info("LoadBundleAsync bundle={}, asset={}", assetBundleName, assetName);
    // The registry compares names as they are, so the name is normalized before it gets there.
    StartRoutine(
        LoadBundleAsyncInternal(NormalizeBundleName(assetBundleName), std::move(assetName), std::move(finishCallback)));
}

void BundleManager::InstantiateGameObjectAsync(std::string_view assetBundleName, std::string assetName,
                                               std::function<void(Ref<Node>)> finishCallback) {
    Log::Info("InstantiateGameObjectAsync bundle={}, asset={}", assetBundleName, assetName);
    StartRoutine(InstantiateGameObjectAsyncInternal(NormalizeBundleName(assetBundleName), std::move(assetName),
                                                    std::move(finishCallback)));
}

void BundleManager::LoadLevelAsync(std::string_view assetBundleName, std::string levelName, bool isAdditive,
                                   std::function<void(const std::string&)> finishCallback) {
    StartRoutine(LoadLevelAsyncInternal(NormalizeBundleName(assetBundleName), std::move(levelName), isAdditive,
                                        std::move(finishCallback)));
}

} // namespace Quorvane
