#pragma once

#include <filesystem>
#include <string_view>

namespace Quorvane {

/// Writes beside the file and renames, so a running game keeps the bundle that it has open. Nothing is synced to the
/// disk: all that the pack tool writes can be made again. Throws std::runtime_error on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Quorvane
