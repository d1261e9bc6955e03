#include "platform/host/files.h"

#include "platform/host/open_file.h"

#include <fmt/format.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Quorvane::Files {
namespace fs = std::filesystem;
namespace {

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// As many links in a row as the system itself follows before it gives up.
constexpr int kMostLinksInARow = 40;

/// The name at the end of the file's chain of links; the file itself when it is none. The end need not exist.
fs::path EndOfLinks(fs::path file) {
    for (int followed = 0; fs::is_symlink(file); ++followed) {
        if (followed == kMostLinksInARow)
            throw std::system_error(ELOOP, std::generic_category(), "cannot follow the links of " + file.string());
        // A relative link leads from its own folder; an absolute one replaces the whole name.
        file = FolderOf(file) / fs::read_symlink(file);
    }
    return file;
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
    if (!fs::exists(fs::symlink_status(file)))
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
    // A rename would put a plain file in a link's place, and what the link led to would never see another write.
    const fs::path target = EndOfLinks(file);
    const fs::path draft = target.string() + ".tmp";
    auto output = OpenForWriting(draft, O_TRUNC);
    output.Write(bytes);
    output.Sync();
    fs::rename(draft, target);
    // The new name is an entry of the folder, which has to reach the disk as well.
    OpenFile(FolderOf(target), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path KeepAside(const fs::path& file, std::string_view bytes) {
    return KeepAside({{file, bytes}}).front();
}

std::vector<fs::path> KeepAside(std::initializer_list<Kept> files) {
    const auto asideAt = [&](int number) {
        std::vector<fs::path> names;
        for (const Kept& kept : files)
            names.push_back(fmt::format("{}.damaged-{}", kept.file.string(), number));
        return names;
    };
    int number = 1;
    const auto isTaken = [](const fs::path& name) { return fs::exists(fs::symlink_status(name)); };
    while (std::ranges::any_of(asideAt(number), isTaken))
        ++number;
    const std::vector<fs::path> names = asideAt(number);
    auto name = names.begin();
    for (const Kept& kept : files)
        WriteAtomically(*name++, kept.bytes);
    return names;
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
