#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "drawing.h"
#include "drive/driver.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"

namespace Quorvane {
namespace {

constexpr int kDrawnFrames = 300;

/// An area away from the hall, and the play that reaches it from a new data folder. The garden has every tree at its
/// last level, seen from the first tree.
struct Area {
    const char* name;
    const char* play;
};

// Played as the journeys are, whose steps they share.
constexpr Area kAreas[] = {
    {"Garden",
     "boot\n put CurrentExhibition.Villa.VillaTreeList \"[{'Id':14,'ProtoId':1,'Level':4,'Status':3},"
     "{'Id':24,'ProtoId':2,'Level':4,'Status':3},{'Id':34,'ProtoId':3,'Level':4,'Status':3}]\"\n"
     " hall\n look-at-garden 0 12\n wait 1"},
    {"Booth", "hall\n include stone/to_booth.steps\n wait 1"},
    {"GapSaw", "hall\n include stone/to_booth.steps\n tap-stone jade\n until SliceGapWnd\n wait 1"},
    {"Torch", "hall\n enter-booth 16\n tap-stone plain\n until BoothPreviewWnd\n wait 1"},
    {"Workshop", "hall\n include stone/to_workshop.steps\n wait 1"},
    {"Polishing",
     "hall\n include stone/to_workshop.steps\n include workshop/to_carving.steps\n"
     " include workshop/carve_exhibit.steps\n wait 1"},
    {"TigerHall",
     "boot\n furnish 5 2\n hall\n until-tappable TigerPosterWnd/m_DetailsBtn\n tap TigerPosterWnd/m_DetailsBtn\n"
     " until TigerLibWnd\n until-gone TransitionPanel\n wait 1"},
    {"TigerStage",
     "include activity_halls/to_tiger_activity.steps\n until-gone TransitionPanel\n"
     " include activity_halls/enter_tiger_stage.steps\n wait 1"},
    {"FiveBullHall",
     "boot\n furnish 4 1\n hall\n wait 1\n tap ExhibitionWnd/m_WuNiuLibBtn\n until WuNiuLibWnd\n"
     " until-gone TransitionPanel\n wait 1"},
    {"DigBoard",
     "include dig/to_shop.steps\n put CurrentExhibition.DigShop.DigTimes 2\n"
     " double-tap DigShopWnd/m_EnterDigBtn\n until DigChipWnd\n wait 1"},
};

/// The drawn frame of an area once the player stands in it, with its windows on top.
void AreaDrawing(benchmark::State& state, const Area& area) {
    OffscreenContext context(kBenchWindowWidth, kBenchWindowHeight);
    Renderer renderer;
    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    Log::SetPrintedLevel(LogLevel::Error);
    driver.Run(area.play, ProjectFolder() / "tests/journeys" / area.name);
    MeasureDrawing(state, renderer, [&] { driver.Frames(1); });
}

/// A way from one area to another through the transition, and back.
struct Way {
    const char* name;
    const char* there;
    const char* back;
};

constexpr Way kWays[] = {
    {"garden", "tap ExhibitionWnd/m_VillaLibBtn", "tap VillaLibWnd/m_CloseBtn"},
    {"five_bulls", "tap ExhibitionWnd/m_WuNiuLibBtn", "tap WuNiuLibWnd/m_CloseBtn"},
};

/// Seconds of frames after a tap that starts a transition, which takes less than two.
constexpr int kTransitionFrames = 150;

/// Goes from the hall to each area and back, drawing every frame, and prints the slowest frame of each way: the one
/// that first shows the area, unless its pages were made while the transition covered the screen.
void EnteringAreas(benchmark::State& state) {
    OffscreenContext context(kBenchWindowWidth, kBenchWindowHeight);
    Renderer renderer;
    TempFolder data;
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    Log::SetPrintedLevel(LogLevel::Error);
    driver.Run(
        "boot\n furnish 5 2\n put CurrentExhibition.Level 9\n put CurrentExhibition.Villa.LastLoginDay 1\n hall\n"
        " tap-if-shown TigerPosterWnd/m_ItemRoot/m_CloseBtn\n wait 2");
    const auto draw = [&] {
        renderer.Draw(kBenchWindowWidth, kBenchWindowHeight);
        renderer.Finish();
    };
    const auto slowestAfter = [&](const char* tap) {
        driver.Run(tap);
        double slowest = 0;
        for (int frame = 0; frame < kTransitionFrames; ++frame) {
            driver.Frames(1);
            slowest = std::max(slowest, SecondsOf(draw));
        }
        return slowest * 1000;
    };
    for (int frame = 0; frame < kTransitionFrames; ++frame) {
        driver.Frames(1);
        draw();
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const Way& way : kWays) {
            state.counters[std::string(way.name) + "_there_ms"] = slowestAfter(way.there);
            state.counters[std::string(way.name) + "_back_ms"] = slowestAfter(way.back);
        }
    }
}
BENCHMARK(EnteringAreas)->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool registered = [] {
    for (const Area& area : kAreas) {
        benchmark::RegisterBenchmark((std::string("AreaDrawing/") + area.name).c_str(), AreaDrawing, area)
            ->Iterations(kDrawnFrames)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace Quorvane
