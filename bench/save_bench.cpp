#include <benchmark/benchmark.h>

#include <filesystem>

#include "drive/driver.h"
#include "foundation/save/user_manager.h"
#include "platform/core/json.h"
#include "platform/host/temp_folder.h"

namespace Quorvane {
namespace {

/// The late save of the played data folders when it is there, and else a hall with every room open and furnished.
std::string LateGame() {
    const auto late = std::filesystem::canonical("/proc/self/exe").parent_path() / "source/tests/saves/late";
    if (std::filesystem::exists(late))
        return fmt::format("load {}\n hall\n wait 10", late.string());
    return "boot\n furnish 8 3\n put CurrentExhibition.SweepBotNum 6\n hall\n wait 60";
}

void SaveToText(benchmark::State& state) {
    TempFolder data;
    Log::SetPrintedLevel(LogLevel::Error);
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    driver.Run(LateGame());
    const UPlayer& save = *UserManager::Instance().Owner;
    size_t bytes = 0;
    for ([[maybe_unused]] auto iteration : state)
        bytes = ToJson(save).size();
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveToText)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
