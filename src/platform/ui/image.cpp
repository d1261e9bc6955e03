/*
 * Paints sprites and textures as quads, whole or partly filled. `Paint` chooses by fill and share,
 * narrows the clip where just a part may show, and leaves the quads to `PaintSprite`, which tiles,
 * slices or stretches. `ShownSprite` settles which sprite is meant for sizing, slicing and
 * painting alike: the one set for a single paint goes before the override, and that before the
 * image's own.
 */
#include "platform/ui/image.h"

#include "platform/render/sprite_layout.h"
#include "platform/ui/painter.h"

namespace Quorvane {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// A sprite of 200 by 100 in an area of 100 by 100 gets the smaller scale, 0.5, and lies in the
// middle at 100 by 50.
Rect FitInside(const Rect& area, Vec2 proportions) {
    const Vec2 half = proportions * std::min(area.Width() / proportions.x, area.Height() / proportions.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

} // namespace

const std::shared_ptr<Sprite>& Image::ShownSprite() const {
    if (standIn_)
        return standIn_;
    return overrideSprite ? overrideSprite : sprite;
}

void Image::SetNativeSize() {
    if (const auto& shown = ShownSprite())
        Layout().SetSize(shown->size);
}

float Image::FilledShare() const {
    // Written so that the 0 / 0 of an empty goal reads as nothing filled.
    return fillAmount > 0 ? std::min(fillAmount, 1.0f) : 0;
}

Rect Image::FilledRect() const {
    Rect rect = Layout().LocalRect();
    // A rectangle 200 wide, filled to 0.25 from the left, has 150 empty and loses them at its
    // right edge. `None` and `Radial` match no case below and keep the whole rectangle.
    const Vec2 empty = rect.Size() * (1 - FilledShare());
    rect.max -= Vec2(fill == Fill::Left ? empty.x : 0, fill == Fill::Bottom ? empty.y : 0);
    rect.min += Vec2(fill == Fill::Right ? empty.x : 0, fill == Fill::Top ? empty.y : 0);
    return rect;
}

bool Image::IsSliced() const {
    const auto& shown = ShownSprite();
    return shown && !keepAspect &&
           shown->border.left + shown->border.right + shown->border.bottom + shown->border.top > 0;
}

void Image::Paint(Painter& painter) {
    Rect area = Layout().LocalRect();
    const float share = fill == Fill::None ? 1 : FilledShare();
    if (share == 1) {
        PaintSprite(painter, area);
    } else if (fill == Fill::Radial) {
        // Clipping can only leave convex shapes, so a sector is painted half a turn at a time.
        PaintSector(painter, 0, std::min(share, 0.5f));
        // A share of 0.75 paints turns 0 to 0.5 and then 0.5 to 0.75. With 0.3 this second call
        // ends before it starts and paints nothing.
        PaintSector(painter, 0.5f, share);
    } else {
        const Painter::State before = painter.Current();
        const Rect filled = FilledRect();
        // The clip still counts for a shortened bar: one of 200 by 20 filled to 0.05 is laid 20
        // wide, its least length, and cut at 10.
        painter.ClipTo(filled);
        // A sliced bar is shortened rather than cut, so that it keeps its round end.
        if (fill == Fill::Left && IsSliced())
            area.max.x = std::max(filled.max.x, area.min.x + std::min(area.Width(), area.Height()));
        PaintSprite(painter, area);
        painter.Restore(before);
    }
    // Dropped after every kind of fill, so whoever wants it for longer must set it before each
    // paint.
    standIn_.reset();
}

void Image::PaintSector(Painter& painter, float fromTurn, float toTurn) const {
    if (toTurn <= fromTurn)
        return;
    const Rect area = Layout().LocalRect();
    // Turn 0 points up and 0.25 to the right. Scaling by the size makes the sweep follow the
    // rectangle's shape; the points serve to give the clip lines a direction.
    const auto rim = [&area](float turn) {
        const float angle = glm::radians(360 * turn);
        return area.Center() + Vec2(std::sin(angle), std::cos(angle)) * area.Size();
    };
    const Painter::State before = painter.Current();
    // The first line runs inwards and the second outwards, so that the sector lies to the left of
    // both.
    painter.ClipLeftOf(rim(fromTurn), area.Center());
    painter.ClipLeftOf(area.Center(), rim(toTurn));
    PaintSprite(painter, area);
    painter.Restore(before);
}

void Image::PaintSprite(Painter& painter, Rect area) const {
    const Blend blend = additive ? Blend::Additive : Blend::Alpha;
    const auto& shown = ShownSprite();
    if (!shown) {
        painter.Quad(nullptr, area, kWholeTexture, color, blend);
        return;
    }
    if (keepAspect)
        area = FitInside(area, shown->size);
    // Tiling goes before slicing, and a sprite that keeps its proportions is not sliced even if it
    // has a border.
    const SpriteFit fit = tiled ? SpriteFit::Tiled : IsSliced() ? SpriteFit::Sliced : SpriteFit::Simple;
    // Lower than it was drawn, a sliced sprite shrinks as a whole, so that its corners stay round.
    const float borderScale = tiled ? 1 : std::min(1.0f, area.Height() / shown->size.y);
    LaySprite(*shown, area, fit, borderScale,
              [&](const Rect& quad, const Rect& uv) { painter.Quad(shown->texture, quad, uv, color, blend); });
}

void RawImage::Paint(Painter& painter) {
    // Without a texture nothing is painted, unlike an image without a sprite, which is a plain
    // quad.
    if (texture)
        painter.Quad(texture, Layout().LocalRect(), kWholeTexture, color);
}

} // namespace Quorvane
