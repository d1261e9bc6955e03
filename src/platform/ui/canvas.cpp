/*
 * Paints a tree of widgets into a draw list and finds the node that a screen point hits. `Draw`
 * first lets go of finished holds, then paints the tree, then the raised subtrees that the walk
 * put off, and last paints each held node into a list of its own to learn which textures it waits
 * for. Hit testing walks the same tree the other way round, front to back. The painting methods
 * share `widgets_`, `raised_` and `paintingHeld_`, so their order matters.
 */
#include "platform/ui/canvas.h"

#include "platform/core/services.h"
#include "platform/render/screen.h"
#include "platform/ui/effects.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/painter.h"
#include "platform/ui/pointer_router.h"

namespace Quorvane {

REGISTER_COMPONENT(Canvas);

namespace {

constexpr float kWorldPerScreenUnit = Canvas::kWorldHeight / Screen::kHeight;
/// A second at the usual rate.
constexpr int kMostHeldPaintings = 60;
constexpr auto kGlyphTimeAFrame = std::chrono::milliseconds(4);

template <class Visit>
void ForEachWidget(const Node& node, Visit visit) {
    for (const auto& component : node.ComponentList()) {
        // Every node has a rectangle, and a cast that fails is slow.
        if (!component->IsRunning() || &component->Type() == &ComponentType::Of<LayoutRect>())
            continue;
        if (auto* widget = dynamic_cast<Widget*>(component.get()))
            visit(*widget);
    }
}

bool IsSeen(const Node& node) {
    return node.IsActive() && node.LocalScale().x != 0 && node.LocalScale().y != 0;
}

} // namespace

void Canvas::OnCreate() {
    if (fillsScreen) {
        GetNode().Layout()->SetSize(Screen::Size());
        GetNode().SetLocalScale(kWorldPerScreenUnit);
    }
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    if (fillsScreen)
        Service<PointerRouter>().Add(*this);
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    // Done whatever `fillsScreen` says now, since it may have changed after the canvas was added.
    if (auto* router = FindService<PointerRouter>())
        router->Remove(*this);
}

std::optional<Vec2> Canvas::ToLocal(Vec2 screenPoint, const Node& node) const {
    // The upper two by two part holds turn and scale without the position, which is subtracted
    // separately below.
    const glm::mat2 axes(node.LocalToWorld());
    // Turns away a determinant of zero, and also subnormal, infinite and NaN ones, none of which
    // gives a usable inverse.
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    // The middle of the screen falls on the canvas's own position.
    const Vec2 world = Vec2(GetNode().Position()) + (screenPoint - Screen::Size() / 2.0f) * kWorldPerScreenUnit;
    return glm::inverse(axes) * (world - Vec2(node.Position()));
}

Vec2 Canvas::ToScreen(Vec2 localPoint, const Node& node) const {
    return Vec2(node.ToWorld({localPoint, 0}) - GetNode().Position()) / kWorldPerScreenUnit + Screen::Size() / 2.0f;
}

Vec2 Canvas::ScreenPointOf(const Node& node) const {
    return ToScreen(node.Layout() ? node.Layout()->LocalRect().Center() : Vec2(0), node);
}

Ref<Node> Canvas::NodeAt(Vec2 screenPoint) const {
    return HitTree(GetNode(), screenPoint);
}

// Later siblings and children are painted over what comes before them, so children are tried from
// last to first and the node itself answers when none of them does. One widget that hides the
// point rules out the whole subtree, even where another widget of the node would take the tap.
Ref<Node> Canvas::HitTree(Node& node, Vec2 screenPoint) const {
    const std::optional<Vec2> point = IsSeen(node) ? ToLocal(screenPoint, node) : std::nullopt;
    if (!point)
        return {};
    // While it is left out of the picture, a window takes what lands on it at its root: no button of it is seen yet,
    // and nothing that it is about to cover gets the tap either.
    if (&node != hittingHeld_ && !held_.empty() && HoldsPainted(node)) {
        // Lets the inner call pass this branch for the same node and test its widgets as usual.
        // Without it the call would repeat itself without end.
        hittingHeld_ = &node;
        const bool covered = static_cast<bool>(HitTree(node, screenPoint));
        hittingHeld_ = nullptr;
        return covered ? &node : nullptr;
    }
    bool hidden = false;
    bool taken = false;
    ForEachWidget(node, [&](const Widget& widget) {
        hidden |= widget.HidesFromTap(*point);
        taken |= widget.TakesTap(*point);
    });
    if (hidden)
        return {};
    for (auto child = node.ChildList().rbegin(); child != node.ChildList().rend(); ++child) {
        if (const Ref<Node> hit = HitTree(**child, screenPoint))
            return hit;
    }
    return taken ? &node : nullptr;
}

void Canvas::Draw(DrawList& list) {
    // The first picture has no picture before it to show instead, so it waits for nothing.
    if (!std::exchange(drawnBefore_, true))
        held_.clear();
    // Must come before painting, which leaves out whatever is still in `held_`. A hold enters its
    // first picture with a count of 1 and is kept up to 60; the next picture makes it 61, so the
    // hold is dropped and the node is painted.
    std::erase_if(held_, [](Held& held) { return !held.node || *held.ready || ++held.paintings > kMostHeldPaintings; });
    Painter painter(list);
    if (fillsScreen)
        painter.restingPixelsPerUnit = list.Pixels().y / Screen::kHeight;
    PaintTree(GetNode(), painter, nullptr);
    PaintRaised(painter);
    // Where waits may last, the held ones' new characters share a few milliseconds a frame.
    GlyphAtlas* glyphs = FindService<GlyphAtlas>();
    // One deadline for the whole loop, so more held nodes do not make the frame longer. The
    // visible tree is already painted by now, without a ration.
    const auto rationedUntil = std::chrono::steady_clock::now() + kGlyphTimeAFrame;
    for (const Held& held : held_) {
        // Made anew for each node: its constructor clears the atlas's flag, so `LeftSome` speaks
        // of this node alone, and its end lifts the limit again.
        std::optional<GlyphAtlas::Ration> ration;
        if (glyphs && list.WaitsMayLast())
            ration.emplace(*glyphs, rationedUntil);
        std::vector<std::shared_ptr<Texture>> pictures = PicturesOf(*held.node, list);
        list.Await({std::move(pictures), held.ready, !ration || !ration->LeftSome()});
    }
}

void Canvas::Hold(Node& node) {
    // Nothing may paint this canvas, and then nothing would let them go.
    std::erase_if(held_, [](const Held& held) { return !held.node || *held.ready; });
    // Holding a waiting node again keeps its count, so repeated calls cannot stretch the wait.
    if (!Holds(node))
        held_.push_back({&node, std::make_shared<bool>(false)});
}

bool Canvas::Holds(const Node& node) const {
    return HoldOf(node) != nullptr;
}

bool Canvas::HoldsPainted(const Node& node) const {
    const Held* held = HoldOf(node);
    return held && held->paintings > 0;
}

// The result points into `held_` and is good only until that vector changes.
const Canvas::Held* Canvas::HoldOf(const Node& node) const {
    const auto held =
        std::ranges::find_if(held_, [&node](const Held& each) { return each.node.Get() == &node && !*each.ready; });
    return held == held_.end() ? nullptr : &*held;
}

void Canvas::PaintRaised(Painter& painter) {
    while (!raised_.empty()) {
        const auto lowest = std::ranges::min_element(raised_, {}, &Raised::order);
        const Raised* raised = *lowest;
        // Erased before painting, because `PaintTree` may add raised nodes found further down and
        // so invalidate the iterator. Those join the same queue. Among equal orders the one met
        // first is painted first.
        raised_.erase(lowest);
        PaintTree(raised->GetNode(), painter, raised);
    }
}

std::vector<std::shared_ptr<Texture>> Canvas::PicturesOf(const Node& node, const DrawList& like) {
    unseen_.Begin(like.View(), like.Projection(), like.Pixels());
    {
        // The painter's last pieces reach the list as it goes.
        Painter painter(unseen_);
        if (fillsScreen)
            painter.restingPixelsPerUnit = like.Pixels().y / Screen::kHeight;
        // Lets this one held node past the check in `PaintTree`; other held nodes below it stay
        // left out. It must last through `PaintRaised`, since a held node that is itself raised is
        // put off by the first call and painted by the second.
        paintingHeld_ = &node;
        PaintTree(node, painter, nullptr);
        PaintRaised(painter);
        paintingHeld_ = nullptr;
    }

    std::vector<std::shared_ptr<Texture>> pictures;
    for (const DrawList::Batch& batch : unseen_.Batches()) {
        for (const std::shared_ptr<Texture>& texture : {batch.texture, batch.secondTexture}) {
            if (texture && std::ranges::find(pictures, texture) == pictures.end())
                pictures.push_back(texture);
        }
    }
    // Holding on to them would keep a closed window's pictures.
    unseen_.Begin(Mat4(1), Mat4(1), Vec2(0));
    return pictures;
}

void Canvas::PaintTree(const Node& node, Painter& painter, const Raised* beingRaised) {
    if (!IsSeen(node) || (&node != paintingHeld_ && !held_.empty() && Holds(node)))
        return;
    // One buffer serves the whole recursion. It has to be used up before the children are visited,
    // because each of their calls clears it.
    widgets_.clear();
    ForEachWidget(node, [this](Widget& widget) { widgets_.push_back(&widget); });
    for (const Widget* widget : widgets_) {
        // A raised node is put off before anything of it is painted. When its turn comes,
        // `beingRaised` names its own component, so that it is not put off again.
        if (widget != beingRaised && typeid(*widget) == typeid(Raised)) {
            raised_.push_back(static_cast<const Raised*>(widget));
            return;
        }
    }

    // Drops the depth of the node's x and y axes and moves it to the canvas's depth. A node turned
    // 60 degrees about its x axis is thus drawn at half its height.
    Mat4 flattened = node.LocalToWorld();
    flattened[0].z = flattened[1].z = 0;
    flattened[3].z = GetNode().Position().z;
    const Painter::State before = painter.Current();
    painter.MoveTo(flattened);
    // Every `Prepare` comes before the first `Paint`, so a mask clips an image of its node
    // whichever of the two was added first. The state lasts for the children too, until `Restore`
    // shields the next sibling from it.
    for (Widget* widget : widgets_)
        widget->Prepare(painter);
    for (Widget* widget : widgets_)
        widget->Paint(painter);
    for (const auto& child : node.ChildList())
        PaintTree(*child, painter, beingRaised);
    painter.Restore(before);
}

} // namespace Quorvane
