#pragma once

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace Quorvane {

/// Hides the pictures "Step01", "Step02" and so on under `steps`, and pops them in one after another.
Routine RevealSteps(Ref<Node> steps);

} // namespace Quorvane
