#pragma once

#include <memory>

#include "garden/records/garden_records.h"

// Taking minutes off a growing tree, as the speed-up items of its window do.
namespace Quorvane {

/// A tree's counter of today's uses of one speed-up item, made on first need.
std::shared_ptr<USpeedTreeTimes> TimesOf(UVillaTree& tree, int index);

/// Takes the minutes of one speed-up off a growing tree and pays for it; a video also starts the cool-down. False,
/// with nothing changed, when the tree is no longer growing.
bool SpeedTreeUp(UVillaTree& tree, int index, int currency, int price, int coolDownSeconds);

} // namespace Quorvane
