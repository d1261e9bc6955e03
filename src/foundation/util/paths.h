#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Where the game's resources lie, and the few things that it does with files.
namespace Quorvane::Util {

inline constexpr const char* BUNDLE_VARIANT = "ab";
inline constexpr const char* BUNDLE_VARIANT_WITH_DOT = ".ab";
inline constexpr const char* ORIGIN_DIRECTORY_NAME = "Resources";
inline constexpr const char* MANIFEST_ASSETBUNDLE_NAME = "assetbundles";
inline constexpr const char* INIT_FILENAME = "init.txt";
inline constexpr const char* VERSIONMANIFEST_FILENAME = "versionManifest.txt";
inline constexpr const char* S_VERSIONMANIFEST_FILENAME = "serverVersionManifest.txt";
inline constexpr const char* ZIP_FILENAME = "zip.txt";

/// The folder of the package, and of the content server, that holds this build's resources.
inline constexpr const char* PlatformName = "Android";

/// Where resources are unpacked and downloaded to. It lies beside the save, and is created when missing.
std::filesystem::path DataPath();
std::filesystem::path DataResourcePath();
std::filesystem::path GetDataBundlePath(std::string_view fileName);
std::filesystem::path GetPackagedBundlePath(std::string_view fileName);

/// The packaged data folder as an address that can be fetched.
std::string PackagedFolderUrl();

std::string GetZipPass();

/// Empties a folder. One that is missing is no error.
void ClearDirectory(const std::filesystem::path& source);

/// Every file under a folder, its own files before those of its subfolders, less the ".meta" ones.
void RecursivePath(const std::filesystem::path& path, std::vector<std::string>& fileList);
std::vector<std::string> RecursivePathGetFiles(const std::filesystem::path& path);

/// `include` and `exclude` are pieces of paths joined by "|". An empty `include` takes every file.
void CopyFiles(const std::filesystem::path& from, const std::filesystem::path& to, std::string_view include,
               std::string_view exclude, bool recursive);

std::string GenerateFileMd5(const std::filesystem::path& file);

} // namespace Quorvane::Util
