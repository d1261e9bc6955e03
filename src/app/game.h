#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/host.h"
#include "platform/scene/world.h"

namespace Quorvane {

struct GameOptions {
    HostOptions host;

    /// With these two the run repeats exactly. Without them the wall clock and the dice are the machine's.
    std::optional<DateTime> now;
    std::optional<std::uint64_t> seed;
};

/// One run of the game, from its boot scene on. The windowed program and the driver both stand on it.
class Game {
public:
    /// Throws, with a message for the player, when the settings, the data folder or the resource pack cannot be used.
    explicit Game(const GameOptions& options);

    /// Plays a frame that comes `seconds` after the last. A frame longer than `Clock::kLongestRealStep` is taken as an
    /// absence that ends in a frame of the usual length, as a phone sends a sleeping game to the background.
    void Step(double seconds);

    /// Goes to the background for so long, and comes back, without a frame.
    void PassAbsence(double seconds);

    /// Going to the background saves.
    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return inBackground_; }
    void SetFocus(bool focused) { world_.SendFocus(focused); }

    /// The player closes the window. A phone always pauses a game before ending it, and the game saves only then.
    void Close();

    /// The game itself has asked to end, which saves nothing.
    bool HasQuit() const { return world_.QuitRequested(); }

private:
    World world_;
    bool inBackground_ = false;
};

} // namespace Quorvane
