#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The package's password-protected archives.
namespace Quorvane::ExZipHelper {

inline constexpr int COMPRESSION_LEVEL = 9;

/// Empty files are not unpacked. Throws on a damaged archive, a wrong password or a name that leaves the folder.
void UnZipDirectory(const std::filesystem::path& archive, const std::filesystem::path& folder,
                    const std::string& password);

/// Packs the files that match a pattern such as "*.ab". The entries' names begin with the folder's own.
void ZipDerctory(const std::filesystem::path& folder, const std::string& pattern, const std::filesystem::path& archive,
                 const std::string& password);

/// A folder's matching files, then those of its subfolders. A folder with neither is listed itself, ending in "/".
std::vector<std::string> GetFileList(const std::filesystem::path& folder, const std::string& pattern);

} // namespace Quorvane::ExZipHelper
