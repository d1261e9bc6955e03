#pragma once

#include "platform/scene/node.h"

namespace Quorvane {

/// Shows "amount/target" on the bar "Progress" of a quest's or a VIP task's row, and says whether the bar is full.
bool ShowProgress(const Node& row, int amount, int target);

} // namespace Quorvane
