#include <benchmark/benchmark.h>

#include <chrono>

#include "drive/driver.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"

namespace Quorvane {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1080;
constexpr int kDrawnFrames = 300;

/// The garden with every tree at its last level, seen from the first tree.
void GardenDrawing(benchmark::State& state) {
    OffscreenContext context(kWindowWidth, kWindowHeight);
    Renderer renderer;
    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    Log::SetPrintedLevel(LogLevel::Error);
    driver.Run(
        "boot\n put CurrentExhibition.Villa.VillaTreeList \"[{'Id':14,'ProtoId':1,'Level':4,'Status':3},"
        "{'Id':24,'ProtoId':2,'Level':4,'Status':3},{'Id':34,'ProtoId':3,'Level':4,'Status':3}]\"\n"
        " hall\n look-at-garden 0 12\n wait 1");
    const auto draw = [&] {
        renderer.Draw(kWindowWidth, kWindowHeight);
        renderer.Finish();
    };
    draw(); // The first frame compiles and uploads.

    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        driver.Frames(1);
        const auto start = std::chrono::steady_clock::now();
        draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
}
BENCHMARK(GardenDrawing)->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
