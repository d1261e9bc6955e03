#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/core/processor_time.h"
#include "platform/render/renderer.h"

namespace Quorvane {

constexpr int kBenchWindowWidth = 540;
constexpr int kBenchWindowHeight = 1080;

/// The project's own folder, through the link that the build leaves beside us.
inline std::filesystem::path ProjectFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "source";
}

/// How long `work` takes, in seconds.
template <class Work>
double SecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times one drawn frame an iteration, after `step` has moved the game on by a frame, and counts the most draw calls
/// that a frame took. The first frame, which compiles and uploads, is drawn before and not counted. Besides, it gives
/// the processor time of a drawn frame in all threads, software GL's among them, whose share does not grow with the
/// load of the machine as the time on the clock does.
template <class Step>
void MeasureDrawing(benchmark::State& state, Renderer& renderer, Step step) {
    const auto draw = [&] {
        renderer.Draw(kBenchWindowWidth, kBenchWindowHeight);
        renderer.Finish();
    };
    draw();

    int mostDrawCalls = 0;
    double drawingProcessor = 0;
    for ([[maybe_unused]] auto iteration : state) {
        step();
        const double processorBefore = ProcessProcessorMilliseconds();
        state.SetIterationTime(SecondsOf(draw));
        drawingProcessor += ProcessProcessorMilliseconds() - processorBefore;
        mostDrawCalls = std::max(mostDrawCalls, renderer.DrawCalls());
    }
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["draw_processor_ms"] = benchmark::Counter(drawingProcessor, benchmark::Counter::kAvgIterations);
}

} // namespace Quorvane
