#pragma once

#include "platform/host/host.h"

namespace CLI {
class App;
}

namespace Quorvane {

/// The flags that the game and its driver share.
void AddHostFlags(CLI::App& flags, HostOptions& options);

} // namespace Quorvane
