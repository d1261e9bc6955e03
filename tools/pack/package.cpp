/*
 * Turns the linked assets into the files of the packaged data folder. The assets are grouped into
 * bundles and encoded in memory, and a map from path to bytes collects the built-in bundles, the
 * loose ones, the archive and the text files that describe them. That map is then compared with
 * the output folder: changed files are written in parallel, and files that it no longer names are
 * removed. Failures leave as exceptions, which PackContent reports before it writes its stamp.
 */
#include "pack/package.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/startup/version_file.h"
#include "pack/replace_file.h"
#include "platform/host/files.h"
#include "platform/net/md5.h"
#include "platform/net/zip_archive.h"
#include "platform/resources/asset_formats.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

/// The bytes of files, by their paths.
using FileSet = std::map<std::string, std::string>;

constexpr std::string_view kPlatformFolder = "Android";
constexpr std::string_view kArchive = "Resources/assetbundles.zip";
/// Most of the bytes are pictures that are compressed already.
constexpr int kArchiveLevel = 3;
/// The loading window can open this one before anything is unpacked.
constexpr const char* kEarlyWindow = "single/windows/agetipwnd.ab";

/// The version file as it is, once the game is sure to read it: without it a first start-up gets no further.
std::string CheckedVersionFile(const Pack& pack) {
    std::string text = pack.Read("init.txt");
    try {
        // The parsed result is dropped; the call is there so that a malformed file fails the run
        // under its own name.
        VersionFile::Parse(text);
    } catch (const std::invalid_argument& error) {
        throw ContentError({"init.txt"}, error.what());
    }
    return text;
}

bool IsBuiltIn(const std::string& bundle) {
    return bundle.starts_with(kBuiltInFolder);
}

FileSet EncodeBundles(const Pack& pack, const BundleManifest& manifest) {
    const std::string encodedManifest = manifest.Encode();
    std::map<std::string, std::vector<BundleEntry>> entries;
    entries[BundleManifest::kBundle] = {{BundleManifest::kAssetKind, BundleManifest::kAsset, encodedManifest}};
    // Assets for which BundleNameFor gives the same name end up together in one bundle.
    for (const PackedAsset& asset : pack.Assets())
        entries[BundleNameFor(asset.folder, asset.name)].push_back({asset.kind, asset.name, asset.bytes});

    FileSet bundles;
    for (auto& [name, members] : entries) {
        // Parallel jobs add assets in any order, and the same content must give the same digests.
        std::ranges::sort(members, {}, [](const BundleEntry& entry) { return std::pair(entry.name, entry.kind); });
        bundles[name] = EncodeBundle(members);
    }
    return bundles;
}

// A bundle is of no use without those it depends on, so each one that is needed early brings its
// dependencies along. The manifest is in the set from the start.
std::set<std::string> NeededBeforeUnpacking(const FileSet& bundles, const BundleManifest& manifest) {
    std::set<std::string> needed{BundleManifest::kBundle};
    for (const auto& [name, bytes] : bundles) {
        if (!IsBuiltIn(name) && name != kEarlyWindow)
            continue;
        needed.insert(name);
        std::ranges::copy(manifest.GetAllDependencies(name), std::inserter(needed, needed.end()));
    }
    return needed;
}

// Needs a password in the options, which is read without a test. The zip is built from files on
// disk, so the bundles are first written to a staging folder, which is removed once the archive
// has been read back.
std::string Archive(const FileSet& files, const PackOptions& options) {
    const fs::path staging = options.output / "staging";
    std::vector<ZipEntry> entries;
    for (const auto& [name, bytes] : files) {
        ReplaceFile(staging / name, bytes);
        entries.push_back({name, staging / name});
    }
    PackZip(staging / "archive.zip", entries, *options.archivePassword, kArchiveLevel);
    std::string archive = Files::Read(staging / "archive.zip");
    fs::remove_all(staging);
    return archive;
}

void WriteChangedFiles(Pack& pack, const FileSet& files, const fs::path& output) {
    // InParallel hands out indexes, which a map cannot look up, so pointers to its entries are
    // collected first.
    std::vector<const FileSet::value_type*> list;
    for (const auto& file : files)
        list.push_back(&file);
    pack.InParallel(list.size(), [&](size_t index) {
        const auto& [name, bytes] = *list[index];
        // A file that is absent differs from any bytes, even from none, so an empty zip.txt is
        // still created.
        if (Files::ReadIfPresent(output / name) != bytes)
            ReplaceFile(output / name, bytes);
    });
    // InParallel reports failures instead of throwing them. Throwing here keeps stale files from
    // being removed and the stamp from being written after an incomplete run.
    if (!pack.Errors().empty())
        throw std::runtime_error(fmt::format("{} is incomplete", output.string()));
}

/// Looks only into the folders that the pack tool makes, whatever else the output folder holds.
void RemoveStaleFiles(const FileSet& files, const fs::path& output) {
    // Collected first and removed afterwards, because deleting during the walk would change the
    // folders under the iterator.
    std::vector<fs::path> stale;
    for (const fs::path& folder : {output / kBuiltInFolder, output / kPlatformFolder / "Resources"}) {
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent)) {
            if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(output)))
                stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace

void WritePackage(Pack& pack, const BundleManifest& manifest, const PackOptions& options) {
    const auto packaged = [](std::string_view name) { return fmt::format("{}/{}", kPlatformFolder, name); };
    FileSet bundles = EncodeBundles(pack, manifest);
    const std::set<std::string> early = NeededBeforeUnpacking(bundles, manifest);

    FileSet files;
    FileSet archived;
    std::string versionManifest;
    for (auto& [name, bytes] : bundles) {
        if (IsBuiltIn(name)) {
            files[name] = std::move(bytes);
            continue;
        }
        const std::string resourceName = "assetbundles/" + name;
        // Size and digest are taken before the bytes are moved away below. A bundle "a.ab" of 2048
        // bytes gives "assetbundles/a.ab|2048|" and its digest.
        versionManifest += fmt::format("{}|{}|{}\n", resourceName, bytes.size(), Md5Hex(bytes));
        // Copied, not moved, because an early bundle goes both into the archive and loose into the
        // folder.
        if (options.archivePassword)
            archived[resourceName] = bytes;
        if (!options.archivePassword || early.contains(name))
            files[fmt::format("{}/{}", kPackagedBundleFolder, name)] = std::move(bytes);
    }
    files[packaged("init.txt")] = CheckedVersionFile(pack);
    files[packaged("Resources/versionManifest.txt")] = versionManifest;
    // Without an archive the list stays empty, but the file is still there.
    files[packaged("zip.txt")] = "";
    if (options.archivePassword) {
        // A reference into a std::map survives later insertions, so the archive can still be
        // measured while zip.txt is set.
        const std::string& archive = files[packaged(kArchive)] = Archive(archived, options);
        files[packaged("zip.txt")] = fmt::format("{}|{}\n", kArchive, archive.size());
    }

    WriteChangedFiles(pack, files, options.output);
    RemoveStaleFiles(files, options.output);
}

} // namespace Quorvane
