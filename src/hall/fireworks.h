#pragma once

#include "platform/scene/component.h"

namespace Quorvane {

/// For a window that celebrates: after a second, fireworks burst in the hall behind it, wherever the view stands.
/// Nothing is shown when the hall, its effect or its camera is missing.
Routine LaunchFireworks();

} // namespace Quorvane
