/*
 * Decodes the assets of a pack in memory and answers the references that they make to each other.
 * The constructor indexes assets by kind and name; Link then loads each one, and every reference
 * met on the way comes back through Resolve, which may load further assets before the first is
 * done. The stack in loading_ shows who is asking, which yields both the bundle dependencies and
 * the check for cycles. The linker has to be provided as the AssetResolver before Link is called.
 */
#include "pack/linker.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/asset_kinds.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// Resolves references from the assets in memory, and notes which bundle asked for which.
class Linker final : public AssetResolver {
public:
    // All items are stored before the first is indexed, because candidates_ keeps pointers into
    // items_ and a growing vector would move them. The pack must outlive the linker, which points
    // at its assets.
    explicit Linker(Pack& pack) : pack_(pack) {
        for (const PackedAsset& asset : pack.Assets())
            items_.push_back({&asset, BundleNameFor(asset.folder, asset.name)});
        for (Item& item : items_)
            Index(item);
    }

    BundleManifest Link() {
        CheckNames();
        for (Item& item : items_)
            pack_.Reporting(item.source->place, [&] { Load(item); });
        for (const auto& [key, candidates] : candidates_) {
            // A name with several candidates gets no home; only its qualified forms can.
            if (candidates.size() == 1)
                manifest_.homes[key] = {candidates[0]->bundle, candidates[0]->source->name};
        }
        for (const auto& [bundle, needed] : dependencies_)
            manifest_.directDependencies[bundle].assign(needed.begin(), needed.end());
        return manifest_;
    }

    std::shared_ptr<Asset> Resolve(std::string_view kind, std::string_view reference) override {
        const auto found = candidates_.find({std::string(kind), std::string(reference)});
        if (found == candidates_.end())
            return nullptr;
        const std::vector<Item*>& candidates = found->second;
        if (candidates.size() > 1) {
            throw std::runtime_error(fmt::format("\"{0}\" may be \"{1}/{0}\" or \"{2}/{0}\"; write which", reference,
                                                 QualifierOf(*candidates[0], kind), QualifierOf(*candidates[1], kind)));
        }
        Item& item = *candidates.front();
        // The need is charged to the asset on top of the stack, so only direct ones count: if A
        // loads B and B loads C, the bundle of C goes under that of B. This comes before Load,
        // since an asset already in memory is a dependency too.
        if (!loading_.empty() && item.bundle != loading_.back()->bundle)
            dependencies_[loading_.back()->bundle].insert(item.bundle);
        const std::shared_ptr<Asset> asset = Load(item);
        // What was loaded is the atlas, and the sprite's name is the part after the last '/'.
        // Without a '/', npos + 1 wraps to 0 and the whole reference is the name.
        if (kind == Sprite::kAssetKind)
            return static_cast<SpriteAtlas&>(*asset).GetSprite(reference.substr(reference.rfind('/') + 1));
        return asset;
    }

private:
    struct Item {
        const PackedAsset* source = nullptr;
        std::string bundle;
        std::shared_ptr<Asset> asset;
    };

    /// What tells two assets of one name apart: a sprite's atlas, or else the last part of the folder.
    static std::string QualifierOf(const Item& item, std::string_view kind) {
        return kind == Sprite::kAssetKind ? item.source->name : Split(item.source->folder, '/').back();
    }

    void CheckNames() {
        std::map<std::string, const PackedAsset*> taken;
        for (const Item& item : items_) {
            const PackedAsset& asset = *item.source;
            const bool isKnownFolder = asset.folder.starts_with("Single/") || asset.folder.starts_with("Combine/") ||
                                       Split(asset.folder, '/').front() == kBuiltInFolder;
            if (!isKnownFolder || Contains(asset.folder, ".") || asset.folder.ends_with('/'))
                pack_.Error(asset.place, "bundle must be a folder under Single/, Combine/ or builtin, without \".ab\"");
            if (asset.name.empty() || asset.name.find_first_of("/\\|") != std::string::npos)
                pack_.Error(asset.place, fmt::format("\"{}\" cannot be the name of a file", asset.name));
            // Lower case makes "Door" and "door" of one kind and bundle clash.
            const auto [first, isNew] =
                taken.emplace(ToLower(item.bundle + "|" + asset.kind + "|" + asset.name), &asset);
            if (!isNew)
                pack_.Error(asset.place,
                            fmt::format("\"{}\" is made at {} too", asset.name, first->second->place.ToText()));
        }
    }

    void Index(Item& item) {
        // Each name is entered bare and qualified: with a "Door" in Single/old and one in
        // Single/new, "Door" is ambiguous, but "old/Door" is not.
        const auto add = [&](std::string_view kind, const std::string& name) {
            candidates_[{std::string(kind), name}].push_back(&item);
            candidates_[{std::string(kind), QualifierOf(item, kind) + "/" + name}].push_back(&item);
        };
        add(item.source->kind, item.source->name);
        if (item.source->kind != SpriteAtlas::kAssetKind)
            return;
        // The atlas is decoded already here, as its sprites' names come from its content.
        for (const auto& [name, sprite] : static_cast<SpriteAtlas&>(*Load(item)).All())
            add(Sprite::kAssetKind, name);
    }

    std::shared_ptr<Asset> Load(Item& item) {
        if (item.asset)
            return item.asset;
        // An asset still on the stack is being asked for again, perhaps through others, as in A to
        // B to A. Without this the recursion would not end.
        if (std::ranges::count(loading_, &item) > 0)
            throw std::runtime_error(fmt::format("\"{}\" refers to itself", item.source->name));
        loading_.push_back(&item);
        // Pops the stack on every way out, also when DecodeAsset throws.
        const std::unique_ptr<Linker, void (*)(Linker*)> leave(this, [](Linker* self) { self->loading_.pop_back(); });
        return item.asset = DecodeAsset({item.source->kind, item.source->name, item.source->bytes}, nullptr);
    }

    Pack& pack_;
    std::vector<Item> items_;
    std::map<std::pair<std::string, std::string>, std::vector<Item*>> candidates_;
    std::vector<const Item*> loading_;
    std::map<std::string, std::set<std::string>> dependencies_;
    BundleManifest manifest_;
};

} // namespace

BundleManifest LinkAssets(Pack& pack) {
    const World world;
    const auto linker = std::make_shared<Linker>(pack);
    ProvideService<AssetResolver>(linker);
    return linker->Link();
}

void ResolveFromPack(Pack& pack) {
    ProvideService<AssetResolver>(std::make_shared<Linker>(pack));
}

} // namespace Quorvane
