/*
 * Finds bundle files, keeps the opened ones in a map by path, and loads assets through them.
 * Built-in paths lead straight to a bundle of their own, while references from content go through
 * the manifest first. Entries stay in the map until a release finds that nobody else holds the
 * bundle or its assets.
 */
#include "platform/resources/resources.h"

#include <fmt/format.h>

#include "platform/host/host.h"
#include "platform/render/sprite.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// About a quarter of a millisecond of templates let go, on average.
constexpr size_t kBundlesReleasedAFrame = 8;

bool IsUnused(const std::pair<const std::string, std::shared_ptr<Bundle>>& opened) {
    // A count of one means that only the map holds the bundle; its assets can still be held
    // without it.
    return opened.second.use_count() == 1 && !opened.second->IsInUse();
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

} // namespace

class Resources::GradualRelease final : public System {
public:
    explicit GradualRelease(Resources& owner) : System(FramePhase::EndOfFrame), owner_(owner) {}

    // Stays pending until a frame releases nothing. With 20 unused bundles that free no others,
    // the frames release 8, 8, 4 and 0.
    void Step() override {
        if (pending)
            pending = owner_.ReleaseSomeUnused(kBundlesReleasedAFrame);
    }

    bool pending = false;

private:
    Resources& owner_;
};

Resources::Resources() : Resources(Service<Host>().PackagedFolder()) {}

// Defined here because the unique_ptr can delete a GradualRelease only where that class is
// complete.
Resources::~Resources() = default;

Resources::Resources(std::filesystem::path packagedFolder) : packagedFolder_(std::move(packagedFolder)) {
    // The world owns this service already, so its second name owns nothing.
    ProvideService<AssetResolver>({std::shared_ptr<void>(), this});
}

std::filesystem::path Resources::Locate(std::string_view bundleName) const {
    // Checked first, so the update folder never replaces a built-in resource.
    if (bundleName.starts_with(kBuiltInFolder))
        return packagedFolder_ / bundleName;
    if (!updateFolder_.empty() && IsFile(updateFolder_ / bundleName))
        return updateFolder_ / bundleName;
    return packagedFolder_ / kPackagedBundleFolder / bundleName;
}

std::shared_ptr<Bundle> Resources::Open(const std::filesystem::path& file) {
    // Normalized, so that "a/./b" and "a/b" share one bundle.
    const std::string key = file.lexically_normal();
    const auto known = opened_.find(key);
    if (known != opened_.end() && known->second->IsCurrent())
        return known->second;
    // Replaces an outdated entry, while holders of the old bundle keep it. The right side is
    // evaluated first, so a constructor that throws leaves no null entry behind.
    return opened_[key] = std::make_shared<Bundle>(file);
}

void Resources::ReleaseUnused() {
    // A template that goes may have been the last holder of a mesh or a material.
    while (std::erase_if(opened_, IsUnused) > 0) {
    }
}

void Resources::ReleaseUnusedGradually() {
    if (!World::Exists()) {
        ReleaseUnused();
        return;
    }
    if (!gradualRelease_)
        gradualRelease_ = std::make_unique<GradualRelease>(*this);
    gradualRelease_->pending = true;
}

// Returns true even when fewer than `most` went, because a released bundle may have been the last
// holder of something in one already passed over.
bool Resources::ReleaseSomeUnused(size_t most) {
    size_t released = 0;
    for (auto opened = opened_.begin(); opened != opened_.end() && released < most;) {
        if (IsUnused(*opened)) {
            opened = opened_.erase(opened);
            ++released;
        } else {
            ++opened;
        }
    }
    return released > 0;
}

void Resources::Release(std::string_view path) {
    // Must build the same key as Open does for this resource, or nothing is erased.
    opened_.erase(Locate(BundleNameFor(kBuiltInFolder, path)).lexically_normal());
}

std::shared_ptr<Asset> Resources::LoadBuiltIn(std::string_view kind, std::string_view path) {
    const std::filesystem::path file = Locate(BundleNameFor(kBuiltInFolder, path));
    if (!IsFile(file))
        return nullptr;
    try {
        // "Locale/CN" asks for "CN". Without a slash, rfind gives npos, and adding one wraps to 0,
        // which keeps the whole path.
        return Open(file)->Load(kind, path.substr(path.rfind('/') + 1));
    } catch (const std::exception& error) {
        Log::Error("The built-in resource \"{}\" cannot be read: {}", path, error.what());
        return nullptr;
    }
}

void Resources::LoadBuiltInScene(const std::string& name) {
    const auto scene = Load<Template>(name);
    if (!scene)
        throw std::runtime_error(fmt::format("{} has no scene \"{}\"", packagedFolder_.string(), name));
    // The world gets a copy, since the bundle keeps the template for later loads.
    World::Current().LoadScene(name, CopyTree(scene->Root()));
}

std::shared_ptr<Asset> Resources::Resolve(std::string_view kind, std::string_view reference) {
    // Held until the end of the call, because `home` points into it.
    const auto manifest = Open(Locate(BundleManifest::kBundle))->Load<BundleManifest>(BundleManifest::kAsset);
    const BundleManifest::Home* home = manifest ? manifest->Find(kind, reference) : nullptr;
    if (!home)
        return nullptr;
    if (kind != Sprite::kAssetKind)
        return Open(Locate(home->bundle))->Load(kind, home->asset);
    const std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(home->bundle, home->asset);
    // For a sprite the manifest names only the atlas, so the last part of the reference picks the
    // sprite: "Hall/RedDot" gives "RedDot".
    return atlas ? atlas->GetSprite(reference.substr(reference.rfind('/') + 1)) : nullptr;
}

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(const std::string& bundleName, const std::string& tag) {
    if (!atlasRequested)
        return Open(Locate(bundleName))->Load<SpriteAtlas>(tag);
    std::shared_ptr<SpriteAtlas> received;
    // The receiver writes to a local variable, so it must not be called after this function
    // returns. Without an answer the atlas is null.
    atlasRequested(tag, [&received](std::shared_ptr<SpriteAtlas> atlas) { received = std::move(atlas); });
    return received;
}

} // namespace Quorvane
