#include "platform/host/files.h"

#include "platform/host/open_file.h"

#include <fmt/format.h>

#include <fcntl.h>

#include <algorithm>

namespace Quorvane::Files {
namespace fs = std::filesystem;
namespace {

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

OpenFile OpenForWriting(const fs::path& file, int flags) {
    fs::create_directories(FolderOf(file));
    return {file, O_WRONLY | O_CREAT | flags};
}

} // namespace

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadIfPresent(const fs::path& file) {
    if (!fs::exists(file))
        return std::nullopt;
    return Read(file);
}

void Write(const fs::path& file, std::string_view bytes) {
    OpenForWriting(file, O_TRUNC).Write(bytes);
}

void Append(const fs::path& file, std::string_view bytes) {
    OpenForWriting(file, O_APPEND).Write(bytes);
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".tmp";
    auto output = OpenForWriting(draft, O_TRUNC);
    output.Write(bytes);
    output.Sync();
    fs::rename(draft, file);
    // The new name is an entry of the folder, which has to reach the disk as well.
    OpenFile(FolderOf(file), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path KeepAside(const fs::path& file, std::string_view bytes) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (!fs::exists(aside)) {
            WriteAtomically(aside, bytes);
            return aside;
        }
    }
}

std::optional<fs::path> Inside(const fs::path& folder, std::string_view name) {
    std::string text(name);
    std::ranges::replace(text, '\\', '/');
    const fs::path relative(text);
    const bool climbs = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".."; });
    if (text.empty() || text.find('\0') != text.npos || relative.is_absolute() || climbs ||
        relative.lexically_normal() == ".")
        return std::nullopt;
    return folder / relative.lexically_normal();
}

} // namespace Quorvane::Files
