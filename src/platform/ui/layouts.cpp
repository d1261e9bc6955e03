/*
 * Sizes and places rectangles once a frame, in the layout phase. `Arrangers` starts from each
 * enabled arranger whose parent has none enabled, and `ArrangeNow` goes down from there and
 * arranges children before their parent, so that a parent measures sizes that are already settled.
 * Rows, columns and grids share `Items` to choose the children and `MakeRoom` to fit and align the
 * block that they form, while `FitText` sizes its own rectangle to a text.
 */
#include "platform/ui/layouts.h"

#include "platform/scene/world.h"

namespace Quorvane {

REGISTER_COMPONENT(IgnoreLayout);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(FitText);

namespace {

/// Runs the enabled arrangers once the frame's logic has made and hidden what it will.
class Arrangers final : public System {
public:
    Arrangers() : System(FramePhase::Layout) {}

    void Step() override {
        for (const Ref<Arranger>& arranger : enabled) {
            // One inside another is reached from the outer one, which needs its size first.
            const Ref<Node> parent = arranger->GetNode().Parent();
            const Ref<Arranger> outer = parent ? parent->GetComponent<Arranger>() : nullptr;
            if (!outer || !outer->IsEnabled())
                Guarded([&] { return arranger->Describe(); }, [&] { Arranger::ArrangeNow(arranger->GetNode()); });
        }
    }

    std::vector<Ref<Arranger>> enabled;
};

void Resize(LayoutRect& rect, Vec2 size) {
    if (size != rect.Size())
        rect.SetSize(size);
}

void PutCornerAt(LayoutRect& item, Vec2 bottomLeft) {
    Node& node = item.GetNode();
    // The rectangle's `min` is its corner as seen from the node's origin. For an item 40 wide with
    // its origin in the middle it is -20, so a corner at 0 puts the node at 20.
    const Vec3 position(bottomLeft - item.LocalRect().min, node.LocalPosition().z);
    if (position != node.LocalPosition())
        node.SetLocalPosition(position);
}

} // namespace

void Arranger::OnEnable() {
    Service<Arrangers>().enabled.emplace_back(this);
}

void Arranger::OnDisable() {
    if (auto* arrangers = FindService<Arrangers>())
        std::erase(arrangers->enabled, Ref<Arranger>(this));
}

void Arranger::ArrangeNow(Node& node) {
    Arranger* arranger = node.FindComponent<Arranger>();
    // The descent ends at a node without an enabled arranger. One further down has no enabled
    // outer arranger then, and `Step` starts it separately.
    if (!arranger || !arranger->IsEnabled())
        return;
    for (const auto& child : node.ChildList()) {
        if (child->IsActive())
            ArrangeNow(*child);
    }
    arranger->Arrange();
}

std::vector<LayoutRect*> GroupLayout::Items() const {
    std::vector<LayoutRect*> items;
    for (const auto& child : GetNode().ChildList()) {
        if (child->IsActive() && child->Layout() && !child->FindComponent<IgnoreLayout>())
            items.push_back(child->Layout().Get());
    }
    return items;
}

Rect GroupLayout::Inside() const {
    const Rect rect = Layout().LocalRect();
    // `padding` holds left, top, right and bottom, in that order.
    return {rect.min + Vec2(padding.x, padding.w), rect.max - Vec2(padding.z, padding.y)};
}

Rect GroupLayout::MakeRoom(Vec2 blockSize, int fittedAxis) {
    if (fit) {
        Vec2 size = Layout().Size();
        // Axis 0 adds left and right padding, axis 1 top and bottom. This must precede `Inside`
        // below, which reads the new size.
        size[fittedAxis] = blockSize[fittedAxis] + padding[fittedAxis] + padding[fittedAxis + 2];
        Resize(Layout(), size);
    }
    const Rect inside = Inside();
    // With a share of 0.5, a block of 60 in a space of 100 starts 20 from the edge.
    const Vec2 corner = inside.min + (inside.Size() - blockSize) * align.share;
    return {corner, corner + blockSize};
}

void GroupLayout::ArrangeLine(int axis) {
    const std::vector<LayoutRect*> items = Items();
    Vec2 blockSize(0);
    for (const LayoutRect* item : items)
        blockSize[axis] += item->Size()[axis] + (item == items.front() ? 0 : spacing[axis]);
    const Rect block = MakeRoom(blockSize, axis);

    float covered = 0;
    for (LayoutRect* item : items) {
        // Across the line the block has no size, so each child is aligned on its own.
        Vec2 corner = block.min - item->Size() * align.share;
        // A row grows from the left, a column from the top down. Heights of 30 and 20 with a
        // spacing of 5 make a block of 55, and the corners lie 30 and 55 below its top.
        corner[axis] = axis == 0 ? block.min.x + covered : block.max.y - covered - item->Height();
        PutCornerAt(*item, corner);
        covered += item->Size()[axis] + spacing[axis];
    }
}

void GridLayout::Arrange() {
    const std::vector<LayoutRect*> items = Items();
    // A zero `cell` means the size of the first item.
    const Vec2 cellSize = cell != Vec2(0) || items.empty() ? cell : items.front()->Size();
    // At least 1 on both axes, so that the division below never meets zero.
    const Vec2 pitch = glm::max(cellSize + spacing, 1.0f);
    // The last cell in a row needs no spacing after it, hence the addition: a width of 320 with
    // cells of 100 and a spacing of 10 gives 330 / 110 = 3.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((Inside().Width() + spacing.x) / pitch.x));
    // Rounds up, so 7 items in rows of 3 take (7 + 2) / 3 = 3 rows.
    const int down = (static_cast<int>(items.size()) + across - 1) / across;
    // With no items `down` is 0 and the height would be minus the spacing, so it is held at zero.
    // Just the height is fitted, as `across` may come from the width.
    const Rect block = MakeRoom(glm::max(Vec2(across, down) * pitch - spacing, 0.0f), 1);

    const Vec2 firstCorner(block.min.x, block.max.y - cellSize.y);
    for (int index = 0; LayoutRect * item : items) {
        Resize(*item, cellSize);
        // In rows of 3, index 4 lies one pitch to the right and one down.
        PutCornerAt(*item, firstCorner + Vec2(index % across, -(index / across)) * pitch);
        ++index;
    }
}

void FitText::Arrange() {
    Text& measured = text ? *text : *GetComponent<Text>();
    // The width is settled first, so that the text is asked for its height with the new width in
    // place.
    if (width)
        Resize(Layout(), {measured.PreferredWidth() + extra.x, Layout().Height()});
    if (height)
        Resize(Layout(), {Layout().Width(), measured.PreferredHeight() + extra.y});
}

} // namespace Quorvane
