/*
 * Fits the sprite to its local rectangle and passes the resulting quads to the draw list with one
 * shared transform, color and blend.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"

namespace Quorvane {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite)
        return;
    // The flip applies to local coordinates before the node's transform, so it mirrors about the
    // node's own origin.
    const Mat4 localToWorld = glm::scale(GetNode().LocalToWorld(), Vec3(flipX ? -1 : 1, flipY ? -1 : 1, 1));
    const Blend blend = additive ? Blend::Additive : Blend::Alpha;
    const auto addQuad = [&](const Rect& quad, const Rect& uv) {
        list.AddQuad(sprite->texture, localToWorld, quad, uv, color, blend);
    };
    // By reference, so that no sprite costs an allocation.
    LaySprite(*sprite, LocalRect(), fit, 1 / sprite->pixelsPerUnit, std::ref(addQuad));
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite)
        return {};
    // Both components must be zero for the sprite's own size to apply.
    const Vec2 size = drawSize == Vec2(0) ? sprite->WorldSize() : drawSize;
    return sprite->AroundPivot(size);
}

} // namespace Quorvane
