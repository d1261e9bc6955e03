/*
 * Writes the bytes to a temporary file in the target's folder, then renames it over the target.
 */
#include "pack/replace_file.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace Quorvane {

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    // The thread id keeps parallel writers of one target out of each other's temporary file.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    std::filesystem::rename(temporary, file);
}

} // namespace Quorvane
