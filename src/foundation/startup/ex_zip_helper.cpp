/*
 * Packs a folder's matching files into one archive and unpacks archives into a folder;
 * `GetFileList` walks the tree and decides what is packed.
 */
#include "foundation/startup/ex_zip_helper.h"

#include <fnmatch.h>

#include <set>

#include "platform/net/zip_archive.h"

namespace Quorvane::ExZipHelper {

namespace fs = std::filesystem;

void UnZipDirectory(const fs::path& archive, const fs::path& folder, const std::string& password) {
    UnpackZip(archive, folder, password);
}

void ZipDerctory(const fs::path& folder, const std::string& pattern, const fs::path& archive,
                 const std::string& password) {
    std::vector<ZipEntry> entries;
    // Names are taken relative to the folder's parent: packing "a/b" enters "a/b/c/x.ab" as
    // "b/c/x.ab".
    for (const fs::path path : GetFileList(folder, pattern))
        entries.push_back({path.lexically_relative(folder.parent_path()).generic_string(), path});
    PackZip(archive, entries, password, COMPRESSION_LEVEL);
}

std::vector<std::string> GetFileList(const fs::path& folder, const std::string& pattern) {
    std::vector<std::string> files;
    std::vector<fs::path> subfolders;
    // The set sorts the paths, since a directory iterator gives them in no fixed order.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), fs::directory_iterator())) {
        // The pattern applies to file names only; a subfolder is searched whatever it is called.
        if (fs::is_directory(path))
            subfolders.push_back(path);
        else if (fnmatch(pattern.c_str(), path.filename().c_str(), 0) == 0)
            files.push_back(path.generic_string());
    }
    if (files.empty() && subfolders.empty())
        return {folder.generic_string() + "/"};
    for (const fs::path& subfolder : subfolders)
        std::ranges::move(GetFileList(subfolder, pattern), std::back_inserter(files));
    return files;
}

} // namespace Quorvane::ExZipHelper
