#include "app/game.h"

#include <random>

#include "platform/audio/audio.h"
#include "platform/resources/resources.h"

namespace Quorvane {

Game::Game(const GameOptions& options) {
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    Random::Seed(seed);
    if (options.now)
        Service<Clock>().SetWall(*options.now, seed);
    Host::Install(options.host);
    Service<Resources>().LoadBuiltInScene("boot");
}

void Game::SetInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    Service<Audio>().SetPaused(inBackground);
    world_.SendPause(inBackground);
}

void Game::Close() {
    if (!HasQuit())
        SetInBackground(true);
    world_.SendQuit();
}

} // namespace Quorvane
