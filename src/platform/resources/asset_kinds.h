#pragma once

#include <memory>
#include <string_view>

#include "platform/core/asset.h"
#include "platform/scene/xml_reader.h"

/// Makes `<Type name="…">` in content an asset of that class, filled through its `FIELDS`. Goes in its .cpp.
#define REGISTER_XML_ASSET(Type)                               \
    [[maybe_unused]] static const bool k##Type##IsRegistered = \
        RegisterXmlAsset(#Type, {Type::kAssetKind, ReadXmlAsset<Type>})

namespace Quorvane {

class MappedFile;
struct BundleEntry;

struct XmlAssetKind {
    std::string_view kind;
    std::shared_ptr<Asset> (*read)(std::string_view xml, std::string_view source);
};

template <class T>
std::shared_ptr<Asset> ReadXmlAsset(std::string_view xml, std::string_view source) {
    const auto asset = std::make_shared<T>();
    ReadXmlFields(xml, source, FieldOf(*asset));
    return asset;
}

bool RegisterXmlAsset(std::string_view tag, XmlAssetKind kind);
/// The kind of asset that a top-level element with this tag makes: a template, unless the tag was registered.
std::string_view KindOfXmlTag(std::string_view tag);

/// Throws std::exception on damage. The asset may go on reading the entry's bytes, and for that holds `file`;
/// without a file, the caller keeps the bytes alive.
std::shared_ptr<Asset> DecodeAsset(const BundleEntry& entry, const std::shared_ptr<const MappedFile>& file);

} // namespace Quorvane
