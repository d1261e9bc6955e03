#include "app/game.h"

#include <fmt/format.h>

#include <random>

#include "foundation/const.h"
#include "platform/audio/audio.h"
#include "platform/host/start_refusal.h"
#include "platform/resources/resources.h"
#include "platform/scene/template.h"

namespace Quorvane {
namespace {

constexpr double kFrameAfterAbsence = 1.0 / Const::NORMAL_FRAMERATE;

} // namespace

Game::Game(const GameOptions& options) {
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Random::Seed(seed);
    if (options.now)
        Service<Clock>().SetWall(*options.now, seed);
    Host::Install(options.host);

    // Every later failure is shown on the loading window, so without that there is no point in starting.
    Resources& resources = Service<Resources>();
    if (!resources.Load<Template>("Windows/LoadingWnd")) {
        const std::string pack = Service<Host>().PackagedFolder().string();
        throw StartRefused(fmt::format("the resource pack {} is missing or damaged", pack),
                           fmt::format("游戏的资源包不见了，或已损坏：\n{}\n\n请重新安装游戏。资源包放在别处时，"
                                       "可用 --pack 指明它所在的文件夹。",
                                       pack));
    }
    resources.LoadBuiltInScene("boot");
}

void Game::Step(double seconds) {
    if (seconds > Clock::kLongestRealStep && !inBackground_) {
        PassAbsence(seconds - kFrameAfterAbsence);
        seconds = kFrameAfterAbsence;
    }
    world_.Step(seconds);
}

void Game::PassAbsence(double seconds) {
    Clock& clock = Service<Clock>();
    clock.BeginAbsence(seconds);
    SetFocus(false);
    SetInBackground(true);
    clock.EndAbsence(seconds);
    SetInBackground(false);
    SetFocus(true);
}

void Game::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    Service<Audio>().SetPaused(inBackground);
    world_.SendPause(inBackground);
}

void Game::Close() {
    // Closing writes nothing of itself; leaving first lets the save keep the moment and what is lying about. That holds
    // also when the game asked to quit: a step that must not be saved stops the writing itself.
    SetInBackground(true);
    world_.SendQuit();
}

} // namespace Quorvane
