/*
 * Turns the manifest to and from bytes and answers which bundles another needs and where a
 * reference leads. Encode and Decode must visit the same fields in the same order, since the bytes
 * carry lengths and counts but no field names.
 */
#include "platform/resources/bundle_manifest.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text.h"
#include "platform/resources/bytes.h"

namespace Quorvane {

BundleManifest BundleManifest::Decode(std::string_view bytes) {
    ByteReader reader(bytes);
    const auto text = [&reader] { return std::string(reader.GetText()); };
    BundleManifest manifest;
    for (uint32_t bundles = reader.GetCount(); bundles > 0; --bundles) {
        std::vector<std::string>& needed = manifest.directDependencies[text()];
        for (uint32_t left = reader.GetCount(); left > 0; --left)
            needed.push_back(text());
    }
    for (uint32_t left = reader.GetCount(); left > 0; --left) {
        // Braces evaluate their calls from left to right, which keeps the reads in the written
        // order: kind and reference here, then bundle and asset below.
        Home& home = manifest.homes[{text(), text()}];
        home = {text(), text()};
    }
    return manifest;
}

std::string BundleManifest::Encode() const {
    ByteWriter writer;
    writer.PutCount(directDependencies.size());
    for (const auto& [bundle, needed] : directDependencies) {
        writer.PutText(bundle);
        writer.PutCount(needed.size());
        for (const std::string& name : needed)
            writer.PutText(name);
    }
    writer.PutCount(homes.size());
    for (const auto& [key, home] : homes) {
        for (const std::string* text : {&key.first, &key.second, &home.bundle, &home.asset})
            writer.PutText(*text);
    }
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(writer.bytes);
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& bundle) const {
    // Serves as both queue and visited list, so cycles end. If A needs B and C, and B needs C and
    // A, it grows to A, B, C, and the result is B, C.
    std::vector<std::string> reached{bundle};
    for (size_t next = 0; next < reached.size(); ++next) {
        const auto direct = directDependencies.find(reached[next]);
        if (direct == directDependencies.end())
            continue;
        for (const std::string& name : direct->second) {
            if (std::ranges::find(reached, name) == reached.end())
                reached.push_back(name);
        }
    }
    reached.erase(reached.begin());
    return reached;
}

const BundleManifest::Home* BundleManifest::Find(std::string_view kind, std::string_view reference) const {
    const auto found = homes.find({std::string(kind), std::string(reference)});
    return found == homes.end() ? nullptr : &found->second;
}

// The prefix is tested before lowering, so its case matters: "Single/Icons" with "Star" gives
// "single/icons/star.ab", while "UI\Hall" gives "ui/hall.ab" for any asset.
std::string BundleNameFor(std::string_view folder, std::string_view asset) {
    const bool hasItsOwn = folder.starts_with("Single") || folder.starts_with(kBuiltInFolder);
    return NormalizeBundleName(hasItsOwn ? fmt::format("{}/{}.ab", folder, asset) : fmt::format("{}.ab", folder));
}

std::string NormalizeBundleName(std::string_view name) {
    return ToLower(ReplaceAll(name, "\\", "/"));
}

} // namespace Quorvane
