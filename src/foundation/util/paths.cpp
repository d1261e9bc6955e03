/*
 * Builds the paths of the data and packaged folders from what the host reports, and lists, copies,
 * clears and hashes files. The data paths build on one another, from DataPath down to a single
 * bundle. Failure to create the data folder is passed over, whereas the listing and copying
 * functions let file system errors reach the caller as exceptions.
 */
#include "foundation/util/paths.h"

#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"
#include "platform/net/md5.h"

namespace Quorvane::Util {
namespace {

namespace fs = std::filesystem;

struct DataFolder {
    // In a data folder that cannot be written it stays missing, and what would be written there fails where it is.
    DataFolder() {
        std::error_code unwritable;
        fs::create_directories(path, unwritable);
    }

    // Members are initialized before the constructor's body runs, so the path is ready when the
    // folder is created.
    const fs::path path = fs::absolute(Service<Host>().PersistentFolder()) / "PersistentData";
};

bool ContainsAny(std::string_view path, std::string_view pieces) {
    // The pieces ".ab|.txt" match "x/a.txt". An empty list matches nothing, which is why CopyFiles
    // tests for an empty include itself.
    return std::ranges::any_of(SplitNonEmpty(pieces, '|'), [path](const auto& piece) { return Contains(path, piece); });
}

} // namespace

fs::path DataPath() {
    return Service<DataFolder>().path;
}

fs::path DataResourcePath() {
    return DataPath() / ORIGIN_DIRECTORY_NAME;
}

fs::path GetDataBundlePath(std::string_view fileName) {
    return DataResourcePath() / MANIFEST_ASSETBUNDLE_NAME / fileName;
}

fs::path GetPackagedBundlePath(std::string_view fileName) {
    return Service<Host>().PackagedFolder() / PlatformName / ORIGIN_DIRECTORY_NAME / MANIFEST_ASSETBUNDLE_NAME /
           fileName;
}

std::string PackagedFolderUrl() {
    return "file://" + fs::absolute(Service<Host>().PackagedFolder()).string();
}

std::string GetZipPass() {
    return Service<Settings>().archivePassword;
}

void ClearDirectory(const fs::path& source) {
    // A missing folder counts as cleared. The folder itself is kept when its entries go.
    if (!fs::is_directory(source))
        return;
    // The entries are gathered first, because it is unspecified what an iterator still yields once
    // the folder changes under it.
    const std::vector<fs::path> entries{fs::directory_iterator(source), fs::directory_iterator()};
    for (const fs::path& entry : entries)
        fs::remove_all(entry);
}

// Appends to the list without clearing it, which lets the recursion share one list. A folder's own
// files come before those of its subfolders, and ".meta" files are left out.
void RecursivePath(const fs::path& path, std::vector<std::string>& fileList) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_directory())
            folders.push_back(entry);
        else if (entry.path().extension() != ".meta")
            fileList.push_back(entry.path().generic_string());
    }
    for (const fs::path& folder : folders)
        RecursivePath(folder, fileList);
}

std::vector<std::string> RecursivePathGetFiles(const fs::path& path) {
    std::vector<std::string> files;
    RecursivePath(path, files);
    return files;
}

// Pieces are sought in the whole source path, not just the file name: excluding "temp" also drops
// "a/temp/b.txt". Exclusion wins over inclusion.
void CopyFiles(const fs::path& from, const fs::path& to, std::string_view include, std::string_view exclude,
               bool recursive) {
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string path = entry.path().generic_string();
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory()) {
            if (recursive)
                CopyFiles(entry, target, include, exclude, true);
        } else if ((include.empty() || ContainsAny(path, include)) && !ContainsAny(path, exclude)) {
            // Creating the folder only when a file is due keeps folders without a matching file
            // out of the target.
            fs::create_directories(to);
            // Without this option an existing target would make the copy throw.
            fs::copy_file(entry, target, fs::copy_options::overwrite_existing);
        }
    }
}

std::string GenerateFileMd5(const fs::path& file) {
    try {
        return Md5Hex(Files::Read(file));
    } catch (const std::exception& error) {
        // Any failure to read or hash leaves as one exception type, with the cause kept in its
        // text.
        throw std::runtime_error(fmt::format("GenerateFileMd5 fail, error: {0}", error.what()));
    }
}

} // namespace Quorvane::Util
