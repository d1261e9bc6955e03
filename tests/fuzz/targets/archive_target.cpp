#include "foundation/util/paths.h"
#include "fuzz/targets/fuzz_targets.h"
#include "platform/host/files.h"
#include "platform/net/zip_archive.h"

#include <fmt/format.h>

namespace Quorvane::Fuzz {
namespace {

/// Nothing may be written beside the archive but into its folder, and nothing may be a link.
void CheckWrittenInside(const std::filesystem::path& scratch, const std::filesystem::path& folder) {
    for (auto entry = std::filesystem::recursive_directory_iterator(scratch);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::filesystem::path& path = entry->path();
        if (entry->is_symlink())
            throw Finding(fmt::format("unpacking made the link {}", path.string()));
        if (path.parent_path() == scratch && path != folder && path.filename() != "archive.zip")
            throw Finding(fmt::format("unpacking wrote {} outside its folder", path.string()));
    }
}

} // namespace

// The package's archives, plain and with the game's password.
void Archive(std::string_view input) {
    for (const std::string& password : {std::string(), Util::GetZipPass()}) {
        const std::filesystem::path scratch = FreshScratchFolder();
        const std::filesystem::path archive = scratch / "archive.zip";
        const std::filesystem::path folder = scratch / "unpacked";
        Files::Write(archive, input);
        try {
            UnpackZip(archive, folder, password);
        } catch (const std::runtime_error&) {
        }
        CheckWrittenInside(scratch, folder);
    }
}

} // namespace Quorvane::Fuzz
