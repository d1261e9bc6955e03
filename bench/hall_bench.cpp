#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "hall/exhibition_ctrl.h"
#include "hall/tables/exhibition_table_ctrl.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"

namespace Quorvane {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 1080;

/// The real game, zoomed right out over a hall with every room open, its visitors about and all its coins lying.
class BusiestHall {
public:
    BusiestHall() {
        driver.Run("boot\n furnish 8 3\n put CurrentExhibition.VisitorLevel 15\n hall\n look 0 -3\n pinch 0.3");
        for (const Ref<ExhibitionTableCtrl>& table : ExhibitionCtrl::Instance().TableList) {
            if (table->table)
                driver.Run(fmt::format("coins {} 12", table->pTable->id));
        }
        driver.Run("wait 60");
    }

    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
};

void StepBusiestHall(benchmark::State& state) {
    BusiestHall hall;
    for ([[maybe_unused]] auto iteration : state)
        hall.driver.Frames(1);
    state.counters["walkers"] = ExhibitionCtrl::Instance().VisitorEnv()->ChildCount();
}
BENCHMARK(StepBusiestHall)->Unit(benchmark::kMillisecond)->Iterations(1800);

void DrawBusiestHall(benchmark::State& state) {
    OffscreenContext context(kWindowWidth, kWindowHeight);
    Renderer renderer;
    BusiestHall hall;
    const auto draw = [&renderer] {
        renderer.Draw(kWindowWidth, kWindowHeight);
        renderer.Finish();
    };
    draw(); // The first frame compiles and uploads.
    for ([[maybe_unused]] auto iteration : state)
        draw();
    state.counters["draw_calls"] = renderer.DrawCalls();
}
BENCHMARK(DrawBusiestHall)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

} // namespace
} // namespace Quorvane
