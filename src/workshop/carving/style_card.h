#pragma once

#include <string_view>

#include "foundation/const.h"
#include "platform/scene/node.h"

namespace Quorvane {

struct PCarveStyle;

/// The card on which the lists and the pop-up show a carving style.
namespace StyleCard {

/// Its picture and its name.
void Show(Node& card, const PCarveStyle& style);

/// Its frame and its badge. A quality outside 1 to 4 changes nothing. The two best badges are drawn from
/// `bestBadgeAtlas`, which the pop-up takes from the sheet of the styles and the lists from that of the frames.
void SetQuality(Node& card, int quality, std::string_view bestBadgeAtlas = Const::SPRITE_ATLAS_SLICE_STONE);

} // namespace StyleCard
} // namespace Quorvane
