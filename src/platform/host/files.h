#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reading and writing. Failures throw std::system_error, whose message names the file.
namespace Quorvane::Files {

std::string Read(const std::filesystem::path& file);
/// Nothing when there is no such file. A file that exists but cannot be read still throws, as does a link that leads
/// nowhere.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& file);

/// Creates missing folders. For files that can be made again.
void Write(const std::filesystem::path& file, std::string_view bytes);
void Append(const std::filesystem::path& file, std::string_view bytes);
/// Whenever the process or the machine stops, the file holds either the old bytes or the new ones, whole. Where the
/// name is a link, or a chain of them, the file at its end is written, and the link stays.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// The bytes of a file as they were read, to be kept.
struct Kept {
    std::filesystem::path file;
    std::string_view bytes;
};

/// Writes the bytes of a damaged file, as they were read, under a name beside it that nothing has yet, and returns that
/// name. The file itself is left for the caller to replace.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes);
/// The same for files that belong together: each copy's name ends in one number that none of their names has yet, so
/// that the copies can be told apart from others and put back together. The names are returned in the same order.
std::vector<std::filesystem::path> KeepAside(std::initializer_list<Kept> files);

/// Joins a name that came from outside to a folder. Nothing when it is empty, absolute or could lead out of the folder.
std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder, std::string_view name);

} // namespace Quorvane::Files
