#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Quorvane {

struct ZipEntry {
    /// With "/" between folders. A name that ends in "/" is an empty folder and needs no source.
    std::string name;
    std::filesystem::path source;
};

/// Writes an archive, deflated at `level` (1 to 9) and, unless the password is empty, encrypted with AES-256.
void PackZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries, const std::string& password,
             int level = 9);

/// Unpacks folders and non-empty files. Throws, naming the archive, when it is damaged, too large or the password is
/// wrong. An archive with a name that would leave `folder` is refused before anything is written.
void UnpackZip(const std::filesystem::path& archive, const std::filesystem::path& folder, const std::string& password);

} // namespace Quorvane
