#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_layout.h"

namespace Quorvane {

/// Shows a sprite in its node's XY plane, with the sprite's pivot on the node.
class SpriteRenderer final : public Drawable {
public:
    void Draw(DrawList& list) override;
    /// What it covers in its node's space, before flipping; empty without a sprite.
    Rect LocalRect() const;

    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;
    /// Mirrors it about its pivot.
    bool flipX = false;
    bool flipY = false;
    /// Adds its light to what is behind it, as a glow does.
    bool additive = false;
    SpriteFit fit = SpriteFit::Simple;
    /// The size to fill, in world units. Left at zero, it is the sprite's own.
    Vec2 drawSize{0};

    COMPONENT_FIELDS(Drawable, sprite, color, flipX, flipY, additive, fit, drawSize)
};

} // namespace Quorvane
