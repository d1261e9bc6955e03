/*
 * Maps an asset's kind to the code that decodes it, and XML tags to kinds. DecodeAsset tries the
 * built-in kinds first and then the registered XML kinds, so an XML kind that shares a built-in
 * one's name would not be reached.
 */
#include "platform/resources/asset_kinds.h"

#include <fmt/format.h>

#include <map>

#include "platform/render/shader.h"
#include "platform/resources/asset_formats.h"
#include "platform/resources/bundle_manifest.h"
#include "platform/resources/text_asset.h"
#include "platform/scene/template.h"

namespace Quorvane {
namespace {

/// Filled before main() and only read afterwards.
std::map<std::string_view, XmlAssetKind>& XmlKindsByTag() {
    // Created on first use, so that registrations made while other source files initialize their
    // statics work in whatever order they run.
    static std::map<std::string_view, XmlAssetKind> kinds;
    return kinds;
}

std::shared_ptr<Asset> DecodeByKind(const BundleEntry& entry, const std::shared_ptr<const MappedFile>& file) {
    if (entry.kind == Template::kAssetKind)
        return Template::Parse(entry.bytes, entry.name);
    if (entry.kind == TextAsset::kAssetKind)
        return std::make_shared<TextAsset>(entry.bytes, file);
    if (entry.kind == SpriteAtlas::kAssetKind)
        return DecodeAtlas(entry.bytes, file);
    if (entry.kind == Texture::kAssetKind)
        return DecodeTexture(entry, file);
    if (entry.kind == Mesh::kAssetKind)
        return std::make_shared<Mesh>(DecodeMesh(entry.bytes));
    if (entry.kind == Shader::kAssetKind)
        return std::make_shared<Shader>(std::string(entry.name), entry.bytes);
    if (entry.kind == BundleManifest::kAssetKind)
        return std::make_shared<BundleManifest>(BundleManifest::Decode(entry.bytes));
    // The map is keyed by tag but the entry holds a kind, hence the search through the values.
    for (const auto& [tag, xmlKind] : XmlKindsByTag()) {
        if (entry.kind == xmlKind.kind)
            return xmlKind.read(entry.bytes, entry.name);
    }
    throw std::runtime_error(fmt::format("\"{}\" is of the unknown kind \"{}\"", entry.name, entry.kind));
}

} // namespace

bool RegisterXmlAsset(std::string_view tag, XmlAssetKind kind) {
    // The first registration of a tag wins; a repeat changes nothing and returns false. The map
    // keeps only a view of the tag, whose text must stay alive.
    return XmlKindsByTag().emplace(tag, kind).second;
}

std::string_view KindOfXmlTag(std::string_view tag) {
    const auto found = XmlKindsByTag().find(tag);
    return found == XmlKindsByTag().end() ? Template::kAssetKind : found->second.kind;
}

std::shared_ptr<Asset> DecodeAsset(const BundleEntry& entry, const std::shared_ptr<const MappedFile>& file) {
    const std::shared_ptr<Asset> asset = DecodeByKind(entry, file);
    // Set after decoding, so it replaces a name that the decoder may have given.
    asset->name = entry.name;
    return asset;
}

} // namespace Quorvane
