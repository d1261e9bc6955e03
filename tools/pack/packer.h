#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace Quorvane {

class Pack;

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path output;
    /// Where rasterised pictures, meshes and sounds are kept between runs.
    std::filesystem::path cache;
    /// When given, the bundles go into an archive with this password, as for a release.
    std::optional<std::string> archivePassword;
    /// Off only for tests whose few files are not the whole game's content.
    bool runsChecks = true;
};

/// Fills the pack with every asset of its content.
void MakeAssets(Pack& pack);

/// Brings the packaged data folder up to date with the content. Returns the mistakes that were found, each as
/// "file:line: why"; when there are any, the folder is left as it was.
std::set<std::string> PackContent(const PackOptions& options);

} // namespace Quorvane
