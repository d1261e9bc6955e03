#pragma once

#include "platform/scene/node.h"

namespace Quorvane {

/// Puts a widget over a point of the garden as the garden's camera sees it, `lift` pixels of the screen higher.
/// Where that point cannot be seen, or the garden has no camera yet, the widget stays where it was.
void PinOverGarden(Node& widget, Vec3 gardenPoint, float lift = 0);

} // namespace Quorvane
