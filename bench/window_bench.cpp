#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "activity_halls/tiger/tiger_game_ctrl.h"
#include "drawing.h"
#include "drive/driver.h"
#include "foundation/tables/table_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/processor_time.h"
#include "platform/core/text.h"
#include "platform/host/files.h"
#include "platform/host/temp_folder.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/renderer.h"

namespace Quorvane {
namespace {

constexpr int kSlowestShown = 5;
constexpr int kHallFrames = 60;
/// A window that has not shown by then is counted as shown.
constexpr int kMostFramesToShow = 600;

/// Every name in the game's list of windows.
std::vector<std::string> WindowNames() {
    const std::vector<std::string> pieces =
        Split(Files::Read(ProjectFolder() / "src/foundation/ui/window_names.h"), '"');
    std::vector<std::string> names;
    for (size_t quoted = 1; quoted < pieces.size(); quoted += 2)
        names.push_back(pieces[quoted]);
    return names;
}

struct Opening {
    std::string name;
    double milliseconds = 0;
};

void Summarise(benchmark::State& state, std::string_view label, std::vector<Opening> openings) {
    std::ranges::sort(openings, std::ranges::greater(), &Opening::milliseconds);
    double total = 0;
    for (const Opening& opening : openings)
        total += opening.milliseconds;
    state.counters[fmt::format("{}_mean_ms", label)] = total / openings.size();
    state.counters[fmt::format("{}_max_ms", label)] = openings.front().milliseconds;
    std::string slowest;
    for (size_t i = 0; i < std::min<size_t>(kSlowestShown, openings.size()); ++i)
        slowest += fmt::format(" {} {:.1f}", openings[i].name, openings[i].milliseconds);
    fmt::print(stderr, "{}, slowest:{}\n", label, slowest);
}

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A drawn frame, on the clock and in the drawing thread's processor time.
struct FrameTime {
    double milliseconds = 0;
    double threadMilliseconds = 0;
};

/// Opens every window over the hall, twice, with pictures loaded as in the game. "open" is the call that opens it and
/// the game's next frame; "draw" is the slowest drawn frame from then until the one that first shows it, with the hall
/// behind, and "shown" the time until that frame has been drawn, and the area that it shows too: the first time, their
/// pictures load meanwhile. "thread" is the most processor time that the drawing thread spent on one of those frames.
/// "share" is what the window added to its slowest frame, "thread_share" to its busiest: the same less the hall alone,
/// as it drew in the frames just before the window opened and just after it closed.
void OpeningWindows(benchmark::State& state) {
    OffscreenContext context(kBenchWindowWidth, kBenchWindowHeight);
    Renderer renderer(PictureLoading::Aside);
    TempFolder data;
    Log::SetPrintedLevel(LogLevel::Fault);
    Driver driver{{.host = {.persistentFolder = data.Path()}}};
    driver.Run("hall");
    const auto draw = [&] {
        renderer.Draw(kBenchWindowWidth, kBenchWindowHeight);
        renderer.Finish();
    };
    const auto timedDraw = [&] {
        const double threadBefore = ThreadProcessorMilliseconds();
        const double milliseconds = MillisecondsOf(draw);
        return FrameTime{milliseconds, ThreadProcessorMilliseconds() - threadBefore};
    };
    UIManager& windows = UIManager::Instance();
    for (int frame = 0; frame < kMostFramesToShow && windows.WaitsForPictures(Wnd::Exhibition); ++frame) {
        driver.Frames(1);
        draw();
    }
    std::vector<Opening> hallAlone;
    FrameTime hallBefore;
    for (int frame = 0; frame < kHallFrames; ++frame) {
        driver.Frames(1);
        hallBefore = timedDraw();
        hallAlone.push_back({"hall", hallBefore.milliseconds});
    }
    Summarise(state, "hall_draw", hallAlone);

    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string_view round : {"first", "again"}) {
            std::vector<Opening> opening;
            std::vector<Opening> drawing;
            std::vector<Opening> drawingThread;
            std::vector<Opening> showing;
            std::vector<Opening> share;
            std::vector<Opening> threadShare;
            for (const std::string& name : WindowNames()) {
                windows.CloseWndBy(name);
                // The challenge's windows read a stage in play.
                if (name == Wnd::TigerGame)
                    TigerGameCtrl::Instance().Init(Rows<PTigerActivity>().front());
                bool opened = false;
                const double open = MillisecondsOf([&] {
                    opened = static_cast<bool>(windows.OpenWndBy(name));
                    if (opened)
                        driver.Frames(1);
                });
                if (!opened)
                    continue;
                opening.push_back({name, open});
                FrameTime slowest;
                const double shown = MillisecondsOf([&] {
                    for (int frame = 0; frame < kMostFramesToShow; ++frame) {
                        if (frame > 0)
                            driver.Frames(1);
                        const FrameTime drawn = timedDraw();
                        slowest.milliseconds = std::max(slowest.milliseconds, drawn.milliseconds);
                        slowest.threadMilliseconds = std::max(slowest.threadMilliseconds, drawn.threadMilliseconds);
                        if (!windows.WaitsForPictures(name) && !renderer.Waits())
                            break;
                    }
                });
                drawing.push_back({name, slowest.milliseconds});
                drawingThread.push_back({name, slowest.threadMilliseconds});
                showing.push_back({name, shown});
                windows.CloseWndBy(name);
                driver.Frames(1);
                const FrameTime hallAfter = timedDraw();
                share.push_back({name, slowest.milliseconds - (hallBefore.milliseconds + hallAfter.milliseconds) / 2});
                threadShare.push_back({name, slowest.threadMilliseconds -
                                                 (hallBefore.threadMilliseconds + hallAfter.threadMilliseconds) / 2});
                hallBefore = hallAfter;
            }
            Summarise(state, fmt::format("{}_open", round), opening);
            Summarise(state, fmt::format("{}_draw", round), drawing);
            Summarise(state, fmt::format("{}_thread", round), drawingThread);
            Summarise(state, fmt::format("{}_shown", round), showing);
            Summarise(state, fmt::format("{}_share", round), share);
            Summarise(state, fmt::format("{}_thread_share", round), threadShare);
        }
    }
}
BENCHMARK(OpeningWindows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quorvane
