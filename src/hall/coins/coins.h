#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/node.h"

namespace Quorvane {

/// How long gold takes to fly to the header, or to a thief.
inline constexpr float kCoinFlightSeconds = 1;

/// A spinning coin that lies under `anchor`, at a position in the world.
Ref<Node> NewCoin(Ref<Node> anchor, Vec3 position);

/// How many times its fee a coin is worth at this moment.
int CoinMultiplier();

/// The point of the hall that is seen behind a widget.
Vec3 HallPointBehind(const Node& widget);

/// The point of the hall that is seen behind the header's icon of this tag; none while the header is not shown.
std::optional<Vec3> HeaderPointInHall(std::string_view tag);

} // namespace Quorvane
