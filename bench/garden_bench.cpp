/*
 * Plays a script up to the garden in a fresh data folder, then lets MeasureDrawing advance the
 * game and time the drawing alone.
 */
#include <benchmark/benchmark.h>

#include "drawing.h"
#include "drive/driver.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"

namespace Quorvane {
namespace {

constexpr int kDrawnFrames = 300;

/// The garden with every tree at its last level, seen from the first tree.
void GardenDrawing(benchmark::State& state) {
    OffscreenContext context(kBenchWindowWidth, kBenchWindowHeight);
    Renderer renderer;
    // Declared before the driver, so the folder outlives the game that uses it.
    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    Log::SetPrintedLevel(LogLevel::Error);
    driver.Run(
        "boot\n put CurrentExhibition.Villa.VillaTreeList \"[{'Id':14,'ProtoId':1,'Level':4,'Status':3},"
        "{'Id':24,'ProtoId':2,'Level':4,'Status':3},{'Id':34,'ProtoId':3,'Level':4,'Status':3}]\"\n"
        " hall\n look-at-garden 0 12\n wait 1");
    MeasureDrawing(state, renderer, [&] { driver.Frames(1); });
}
// Manual time takes what MeasureDrawing sets, which leaves the game's step out.
BENCHMARK(GardenDrawing)->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
