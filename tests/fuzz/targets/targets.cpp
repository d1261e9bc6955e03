/*
 * Maps the name of a fuzz target to the function that takes its input, and readies what those
 * functions share. Prepare loads the game's tables and sets the archive password, so it must run
 * before a target that reads either.
 */
#include "fuzz/targets/fuzz_targets.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "foundation/tables/table_manager.h"
#include "platform/host/host.h"
#include "platform/host/settings.h"

namespace Quorvane::Fuzz {
namespace {

constexpr std::array kTargets = {
    NamedTarget{"save", Save},         NamedTarget{"preferences", Preferences}, NamedTarget{"version", VersionFile},
    NamedTarget{"manifest", Manifest}, NamedTarget{"archive", Archive},         NamedTarget{"bundle", Bundle},
    NamedTarget{"reply", Reply},       NamedTarget{"link", LaunchLink},         NamedTarget{"agreement", AgreementPage},
};

} // namespace

std::span<const NamedTarget> Targets() {
    return kTargets;
}

// An unknown name gives a null target, so check the result before calling it.
Target FindTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &NamedTarget::name);
    return found == kTargets.end() ? nullptr : found->run;
}

// Empties the folder on each call, so files from an earlier call are lost.
std::filesystem::path FreshScratchFolder() {
    const std::filesystem::path folder = Service<Host>().PersistentFolder() / "fuzz-scratch";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void Prepare() {
    TableManager::Instance().LoadTableData();
    Service<Settings>().Assign(fmt::format("archive.password={}", kArchivePassword));
}

} // namespace Quorvane::Fuzz
