// The fuzzer of one reader, named by FUZZ_TARGET. See docs/fuzzing.md.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets/fuzz_targets.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/host/temp_folder.h"
#include "platform/scene/world.h"

namespace Quorvane {
namespace {

/// The resource pack: $QUORVANE_DATA, or else that of the release build beside this one.
std::filesystem::path PackagedFolder() {
    if (const char* data = std::getenv("QUORVANE_DATA"))
        return data;
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "../release/data";
}

struct FuzzWorld {
    FuzzWorld() {
        Host::Install({.persistentFolder = home.Path(), .packagedFolder = PackagedFolder(), .headless = true});
        Fuzz::Prepare();
    }

    // A refusal is logged, which is no finding; an error caught at a boundary is one.
    LogListener quiet{[](LogLevel level, std::string_view text) {
        if (level == LogLevel::Fault) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
            std::abort();
        }
        return true;
    }};
    TempFolder home;
    World world;
};

Fuzz::Target target = nullptr;

} // namespace
} // namespace Quorvane

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorvane;
    target = Fuzz::FindTarget(FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "There is no fuzzing target \"%s\".\n", FUZZ_TARGET);
        std::exit(1);
    }
    // It lasts until the process ends: the fuzzer never says when that is.
    static const FuzzWorld* const world = new FuzzWorld;
    (void)world;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Quorvane::target(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
