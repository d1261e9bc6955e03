/*
 * Reads the flags, then runs the game in a desktop window until the window closes or the game asks
 * to quit. The loop handles window events, steps the game, draws, presents and sleeps until the
 * next frame is due. It uses two clocks: one measures the time handed to the game, the other paces
 * the frames. A failure while reading flags or while playing ends in `RefuseToStart`, whose result
 * is the exit code.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <thread>
#include <utility>

#include "app/flags.h"
#include "app/game.h"
#include "foundation/const.h"
#include "platform/core/log.h"
#include "platform/host/desktop_window.h"
#include "platform/host/sleep_counting_clock.h"
#include "platform/host/start_refusal.h"
#include "platform/render/renderer.h"

namespace Quorvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kProgram = "quorvane";
constexpr const char* kTitle = "琢玉坊 Quorvane";

// The least time between two frame starts; a rate of 60 would make it about 16.7 ms.
constexpr auto kShortestFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Const::NORMAL_FRAMERATE;

void Play(const GameOptions& options) {
    DesktopWindow window(kTitle);
    Renderer renderer(PictureLoading::Aside);
    Game game(options);
    // Minimising only flips the game's own flag; the loop reads that flag and stops stepping and
    // drawing.
    window.minimised.Add([&](bool minimised) { game.SetInBackground(minimised); });
    window.focused.Add([&](bool focused) { game.SetFocus(focused); });

    SleepCountingClock::time_point lastFrame = SleepCountingClock::now();
    SteadyClock::time_point nextFrame = SteadyClock::now();
    bool shownFirstFrame = false;
    bool waited = false;
    while (window.HandleEvents() && !game.HasQuit()) {
        if (game.IsInBackground()) {
            window.WaitForEvent();
            // The time away is not a frame: the wall clock and the return from the background account for it.
            lastFrame = SleepCountingClock::now();
            continue;
        }
        const SteadyClock::time_point began = SteadyClock::now();
        const SleepCountingClock::time_point now = SleepCountingClock::now();
        // `std::exchange` gives the old `lastFrame` and stores `now`, so no time between two
        // frames is lost or counted twice.
        game.Step(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count());
        const glm::ivec2 pixels = window.Pixels();
        renderer.Draw(pixels.x, pixels.y);
        window.Present();
        // What waits for its pictures shows a few frames later.
        if (!renderer.Waits() && !std::exchange(shownFirstFrame, true))
            Log::Info("The first frame is shown");
        // `waited` already holds the new value when it is tested, so this is true only in the
        // frame where waiting turns into not waiting.
        if (std::exchange(waited, renderer.Waits()) && !waited)
            Log::Info("The screen shows all that waited for its pictures");

        // A late frame restarts the schedule instead of being caught up by a burst of short ones.
        // With a 16 ms interval and a last due time of 100, a frame begun at 101 is followed by a
        // sleep until 116; one begun at 150 gets no sleep.
        nextFrame = std::max(nextFrame + kShortestFrame, began);
        std::this_thread::sleep_until(nextFrame);
    }
    game.Close();
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) {
    using namespace Quorvane;
    const MessageBox box = DesktopMessageBox(kTitle);
    GameOptions options;
    CLI::App flags("Quorvane (琢玉坊), a jade museum game");
    AddHostFlags(flags, options.host);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& asked) {
        // `CLI::Success`, thrown for a help request for example, derives from `ParseError`, so it
        // has to be caught first or asking for help would count as a refusal.
        return flags.exit(asked);
    } catch (const CLI::ParseError& error) {
        return RefuseToStart(kProgram, FlagRefusal(kProgram, error.what(), {argv + 1, argv + argc}), box);
    }
    try {
        // A normal return runs off the end of `main`, which gives exit code 0.
        Play(options);
    } catch (const std::exception& error) {
        return RefuseToStart(kProgram, error, box);
    }
}
