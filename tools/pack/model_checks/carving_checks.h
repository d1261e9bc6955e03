#pragma once

#include <vector>

#include "platform/physics/solids.h"

namespace Quorvane {

class Mesh;

/// The balls that cover a carving style, about its middle.
using StyleOutline = std::vector<Solids::Sphere>;

/// Whether the styles can all lie in a circle: the first in its middle, the others wherever there is room.
bool StylesFit(const std::vector<StyleOutline>& styles, float faceRadius);

/// The share of a skin that a finger can rub off while the piece turns about the vertical.
float ReachableShare(const Mesh& piece);

} // namespace Quorvane
