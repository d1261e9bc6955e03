#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace Quorvane {

/// From where an image fills. `Radial` runs clockwise from the top.
enum class Fill { None, Left, Right, Bottom, Top, Radial };
ENUM_NAMES(Fill, None, Left, Right, Bottom, Top, Radial);

/// A sprite stretched over its rectangle, or without one a plain colour. A sprite with a border is sliced.
class Image final : public Graphic {
public:
    Image() { takesTaps = true; }

    const std::shared_ptr<Sprite>& ShownSprite() const;
    /// Gives the rectangle the size of the sprite.
    void SetNativeSize();
    /// The part of the rectangle that a straight fill has reached.
    Rect FilledRect() const;

    void Paint(Painter& painter) override;
    /// Has the next `Paint` show another sprite, leaving the two that the game sets alone.
    void PaintOnceWith(std::shared_ptr<Sprite> standIn) { standIn_ = std::move(standIn); }

    std::shared_ptr<Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    std::shared_ptr<Sprite> overrideSprite;
    /// Fits the sprite inside the rectangle in its own proportions.
    bool keepAspect = false;
    bool tiled = false;
    /// Adds its light to what is behind it.
    bool additive = false;
    Fill fill = Fill::None;
    /// From 0 to 1.
    float fillAmount = 1;

    COMPONENT_FIELDS(Graphic, sprite, overrideSprite, keepAspect, tiled, additive, fill, fillAmount)

private:
    float FilledShare() const;
    bool IsSliced() const;
    void PaintSprite(Painter& painter, Rect area) const;
    void PaintSector(Painter& painter, float fromTurn, float toTurn) const;

    std::shared_ptr<Sprite> standIn_;
};

/// A whole texture, such as a camera's picture, stretched over its rectangle.
class RawImage final : public Graphic {
public:
    RawImage() { takesTaps = true; }

    void Paint(Painter& painter) override;

    std::shared_ptr<Texture> texture;

    COMPONENT_FIELDS(Graphic, texture)
};

} // namespace Quorvane
