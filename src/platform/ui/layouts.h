#pragma once

#include <vector>

#include "platform/scene/layout_rect.h"
#include "platform/ui/alignment.h"
#include "platform/ui/text.h"

namespace Quorvane {

/// A component that sizes its node or places its children, late in every frame.
class Arranger : public Component {
public:
    static constexpr bool kNeedsLayoutRect = true;

    /// Arranges a node at once, its children first, for code that needs the result in the same frame.
    static void ArrangeNow(Node& node);

protected:
    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;
    LayoutRect& Layout() const { return *GetNode().Layout(); }
};

/// Keeps its node out of its parent's row, column or grid.
class IgnoreLayout final : public Component {};

/// Places the active children of its node, in order.
class GroupLayout : public Arranger {
public:
    /// Between neighbours, across and down; one number serves both.
    Vec2 spacing{0};
    /// Left, top, right, bottom.
    Vec4 padding{0};
    Alignment align;
    /// Makes a row as wide, and a column or grid as tall, as what it holds.
    bool fit = false;

    COMPONENT_FIELDS(Arranger, spacing, padding, align, fit)

protected:
    std::vector<LayoutRect*> Items() const;
    /// The rectangle less the padding.
    Rect Inside() const;
    /// Fits the node along an axis, if asked to, and returns where a block of this size lies in it.
    Rect MakeRoom(Vec2 blockSize, int fittedAxis);
    void ArrangeLine(int axis);
};

/// From left to right. The children keep their sizes.
class RowLayout final : public GroupLayout {
    void Arrange() override { ArrangeLine(0); }
};

/// From top to bottom. The children keep their sizes.
class ColumnLayout final : public GroupLayout {
    void Arrange() override { ArrangeLine(1); }
};

/// In rows of equal cells, from the top left.
class GridLayout final : public GroupLayout {
public:
    /// The size that each child is given. Left at zero, the first child's.
    Vec2 cell{0};
    /// Left at zero, as many as fit.
    int columns = 0;

    COMPONENT_FIELDS(GroupLayout, cell, columns)

private:
    void Arrange() override;
};

/// Sizes its node to a text: its own, or one stretched inside it.
class FitText final : public Arranger {
public:
    Ref<Text> text;
    bool width = false;
    bool height = false;
    /// Added to the text's size.
    Vec2 extra{0};

    COMPONENT_FIELDS(Arranger, text, width, height, extra)

private:
    void Arrange() override;
};

} // namespace Quorvane
