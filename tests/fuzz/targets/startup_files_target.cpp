#include "foundation/startup/version_file.h"
#include "fuzz/targets/fuzz_targets.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Fuzz {
namespace {

/// Every file that a manifest names must lie inside its folder.
void CheckInside(const std::vector<VersionFileInfo>& entries, const std::filesystem::path& folder) {
    for (const VersionFileInfo& entry : entries) {
        const std::filesystem::path relative = entry.LocalPath.lexically_relative(folder);
        if (relative.empty() || *relative.begin() == ".." || relative == ".")
            throw Finding(fmt::format("\"{}\" leads out of its folder", entry.FileName));
    }
}

} // namespace

// "init.txt", from the package and from the content server.
void VersionFile(std::string_view input) {
    try {
        const Quorvane::VersionFile file = Quorvane::VersionFile::Parse(input);
        for (const std::string& url : file.serverUrls) {
            if (std::ranges::count(file.serverUrls, url) != 1)
                throw Finding("a server's address is listed twice");
        }
    } catch (const std::invalid_argument&) {
    }
}

// The resource manifests, local and from the server, and the list of the package's archives ("zip.txt").
void Manifest(std::string_view input) {
    const std::filesystem::path folder = "/data/Resources";
    try {
        CheckInside(ParseResourceManifest(input, folder), folder);
    } catch (const std::invalid_argument&) {
    }
    try {
        CheckInside(ParseArchiveList(input, folder), folder);
    } catch (const std::invalid_argument&) {
    }
}

} // namespace Quorvane::Fuzz
