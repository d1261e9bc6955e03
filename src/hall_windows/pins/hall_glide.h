#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// The seconds of the hall camera's glide over `distance` units: none for a short hop, else 0.04 s a unit.
float HallGlideSeconds(float distance);

/// Glides the hall's camera over a point of the hall, the routine running on `runner`, and then calls `arrived`.
void GlideHallCamera(Component& runner, Vec3 point, Action arrived);

/// Opens the missions' finger, at `scale`, over a point of the hall.
void PointFingerIntoHall(Vec3 hallPoint, float scale = 1);

/// Glides to the newest table with coins lying under it and points at a coin, if one is still there on arrival.
void GlideToCoins();

/// Glides to the stone shop, the routine running on `runner`, and opens the shop's window if the shop is open.
void GlideToStoneShop(Component& runner);

} // namespace Quorvane
