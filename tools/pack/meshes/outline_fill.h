#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace Quorvane {

/// Three indices a triangle that cover the region bounded by closed loops of segments, holes and islands in holes
/// included, with no point but the loops' own. Every point that begins a segment ends another, and loops neither
/// cross nor touch. The triangles run the same way round as the outermost loop. A flat face needs no more, however
/// fine its outline. Throws std::runtime_error when the segments do not close or the loops cannot be filled.
std::vector<uint32_t> FillOutline(std::span<const Vec2> points, std::span<const std::array<uint32_t, 2>> segments);

} // namespace Quorvane
