#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace Quorvane {

/// Moves another player's cloud save onto this device, reporting through `tip`. No save is written meanwhile, nor
/// after a success: the files must stay as they came until the game is started again.
Routine ChangeDevice(std::string userId, std::function<void(const std::string&)> tip);

} // namespace Quorvane
