#pragma once

#include <functional>

#include "platform/core/fields.h"
#include "platform/core/math.h"

namespace Quorvane {

class Sprite;

/// How a sprite fills a rectangle.
enum class SpriteFit {
    Simple, ///< Stretched whole.
    Sliced, ///< The border keeps its size and the middle stretches.
    Tiled,  ///< The border keeps its size and the middle repeats.
};
ENUM_NAMES(SpriteFit, Simple, Sliced, Tiled);

/// Hands `addQuad` the rectangles that fill `area` with the sprite. Borders shrink where the area is too small for
/// them.
void LaySprite(const Sprite& sprite, const Rect& area, SpriteFit fit, float unitsPerPixel,
               const std::function<void(const Rect& quad, const Rect& uv)>& addQuad);

} // namespace Quorvane
