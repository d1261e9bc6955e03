#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host.h"
#include "platform/host/start_refusal.h"

namespace CLI {
class App;
}

namespace Quorvane {

/// The flags that the game and its driver share.
void AddHostFlags(CLI::App& flags, HostOptions& options);

/// Flags that cannot be read. The box repeats the arguments, which a player who started the game from a menu never saw.
StartRefused FlagRefusal(std::string_view program, std::string_view problem, const std::vector<std::string>& arguments);

} // namespace Quorvane
