#pragma once

#include <compare>
#include <cstdint>

#include "platform/scene/component.h"

namespace Quorvane {

class DrawList;

enum class SortingLayer { Background, Default, Foreground };
ENUM_NAMES(SortingLayer, Background, Default, Foreground);

/// A component with a place in the painting order: by layer, then order, then far before near, then high before low,
/// so that walkers pass before and behind things by where their feet are.
class Sorted : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

    COMPONENT_FIELDS(Component, sortingLayer, sortingOrder)
};

/// Something that cameras draw while it is enabled and its node's layer is in their mask.
/// A subclass that overrides OnEnable or OnDisable calls these too.
class Drawable : public Sorted {
public:
    /// Adds its triangles, in world space. It is not called when the game runs without a picture, so no logic
    /// may depend on it.
    virtual void Draw(DrawList& list) = 0;
    /// Solids are drawn before all else and hide things by depth, not by order.
    virtual bool IsSolid() const { return false; }
    /// Where a solid stands among the others, nearest first, in world space: the middle of what it draws.
    virtual Vec3 Middle() const;

    /// Rises with each drawable that is enabled. It settles ties, so that equals never flicker.
    uint32_t Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t sequence_ = 0;
};

/// Makes the drawables under its node take one place in the order together, as the parts of a figure must.
/// Their own orders count only among themselves. A drawable on another sorting layer stays outside the group.
class SortingGroup final : public Sorted {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvane
