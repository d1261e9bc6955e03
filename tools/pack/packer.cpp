#include "pack/packer.h"

#include <fmt/format.h>

#include <thread>

#include "pack/linker.h"
#include "pack/package.h"
#include "pack/replace_file.h"
#include "pack/sprites/pictures.h"
#include "pack/templates/xml_assets.h"
#include "platform/host/files.h"
#include "platform/net/md5.h"

namespace Quorvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampFile = "packed-from";

/// Differs whenever a run could give another result, and is found without reading any content.
std::string StampOf(const Pack& pack, const PackOptions& options) {
    std::string facts = fmt::format("{} {}\n", options.archivePassword.has_value(), options.runsChecks);
    const auto addFile = [&facts](const fs::path& file) {
        const auto changed = fs::last_write_time(file).time_since_epoch().count();
        facts += fmt::format("{} {} {}\n", file.string(), fs::file_size(file), changed);
    };
    addFile("/proc/self/exe");
    for (const std::string& file : pack.Files("", ""))
        addFile(options.content / file);
    return Md5Hex(facts);
}

void RunSteps(Pack& pack, PackPhase phase) {
    for (const PackStep step : PackSteps(phase))
        pack.Reporting({}, [&] { step(pack); });
}

} // namespace

void MakeAssets(Pack& pack) {
    RunSteps(pack, PackPhase::Make);
    const DrawingLibrary drawings(pack);
    MakePictures(pack, drawings);
    MakeXmlAssets(pack, drawings);
}

std::set<std::string> PackContent(const PackOptions& options) {
    Pack pack(options.content, options.cache);
    const std::string stamp = StampOf(pack, options);
    if (!options.archivePassword && Files::ReadIfPresent(options.output / kStampFile) == stamp)
        return {};

    MakeAssets(pack);
    // What could not be made would only be reported again by all that uses it.
    if (!pack.Errors().empty())
        return pack.Errors();

    BundleManifest manifest;
    // Linking needs a world of its own, and a thread has room for one only.
    std::jthread([&] { pack.Reporting({}, [&] { manifest = LinkAssets(pack); }); }).join();
    if (options.runsChecks)
        RunSteps(pack, PackPhase::Check);
    if (!pack.Errors().empty())
        return pack.Errors();

    fs::remove(options.output / kStampFile);
    pack.Reporting({}, [&] {
        WritePackage(pack, manifest, options);
        ReplaceFile(options.output / kStampFile, stamp);
        pack.TrimCache();
    });
    return pack.Errors();
}

} // namespace Quorvane
