#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The small text files that describe a package or a content server. Each parser throws `std::invalid_argument` on a
// malformed file, and on a name that would lead out of its folder.
namespace Quorvane {

/// "init.txt".
struct VersionFile {
    static VersionFile Parse(std::string_view text);

    /// With the platform's folder appended, and without repeats.
    std::vector<std::string> serverUrls;
    std::string versionName;
    int version = 0;
    std::string startOptions;
};

/// One line of a resource manifest or of the archive list.
struct VersionFileInfo {
    std::string FileName;
    std::string SourceLine;
    std::string MD5;
    std::int64_t Size = 0;
    std::filesystem::path LocalPath;
};

/// Lines of "name|size", for files that go under `folder`.
std::vector<VersionFileInfo> ParseArchiveList(std::string_view text, const std::filesystem::path& folder);

/// Lines of "name|size|digest", with no name twice.
std::vector<VersionFileInfo> ParseResourceManifest(std::string_view text, const std::filesystem::path& folder);

/// The preference that holds the version of the resources that were last extracted in full.
int LastExtractedVersion();
void SetLastExtractedVersion(int version);

} // namespace Quorvane
