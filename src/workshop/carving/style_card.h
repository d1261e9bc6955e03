#pragma once

#include "platform/scene/node.h"

namespace Quorvane {

struct PCarveStyle;

/// The card on which the lists and the pop-up show a carving style.
namespace StyleCard {

/// Its picture and its name.
void Show(Node& card, const PCarveStyle& style);

/// Its frame and its badge. A quality outside 1 to 4 changes nothing.
void SetQuality(Node& card, int quality);

} // namespace StyleCard
} // namespace Quorvane
